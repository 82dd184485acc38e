// The registry of decoders by input-type name, filled while the library loads.
#pragma once

#include <QMap>

#include <string>

class DecoderImplBase;
class DecoderSettingsBase;

using DecoderCreator = DecoderImplBase *(*)();

class DecoderFactory
{
public:
    // A new, initialised decoder for settings.inputType, or null.
    static DecoderImplBase *getDecoder(DecoderSettingsBase &settings);
    static QMap<std::string, DecoderCreator> &registry();
};

// One static object per decoder registers its name when the library loads.
struct DecoderRegistration
{
    DecoderRegistration(const char *name, DecoderCreator creator);
};
