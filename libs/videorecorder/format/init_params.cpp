/*
 * Gives an IR parameter set its starting values, replacing some groups whole and setting single
 * fields in others.
 */
#include "QivraInfraredVideoRecorder.h"

void initIrStreamParams(QivraIrStreamAllParams& params)
{
    // Only these three fields change; the rest of the group keeps the caller's values.
    QivraIrDetectorParam& d = params.detector_param;
    d.realtimeFocalPlaneTemperature = 2300;
    d.shutter_realtimeTemp = 2300;
    d.shutter_lastCalibrateTemp = 2300;

    params.measure_param = QivraIrMeasureParam();
    params.measure_param.atmosphericTransmittance = -1;
    params.measure_param.opticalTransmittance = -1;

    QivraIrPaletteParam& p = params.palette_param;
    p.paletteIndex = 2;
    p.paletteIndexBase = 2;
    p.hueValue = -1;
    p.brightness = -1;
    p.saturation = -1;

    params.mapping_param = QivraIrMappingParam();
    params.iso_param = QivraIrIsoParam();
    params.iso_param.isoColor = -1;
    params.iso_param.isoOtherColor = -1;
    params.fusion_param = QivraIrFusionParam();
    params.gis_param = QivraIrGisParam();
    // Nothing is freed here: an array held before stays with its owner.
    params.curve_param.curve_data = nullptr;
}
