#include "decoderfactory.h"

#include "decoderimplbase.h"

#include <QDebug>

QMap<std::string, DecoderCreator> &DecoderFactory::registry()
{
    static QMap<std::string, DecoderCreator> decoders;
    return decoders;
}

DecoderRegistration::DecoderRegistration(const char *name, DecoderCreator creator)
{
    DecoderFactory::registry().insert(name, creator);
}

DecoderImplBase *DecoderFactory::getDecoder(DecoderSettingsBase &settings)
{
    const std::string name = settings.inputType;
    const auto found = registry().constFind(name);
    if (found == registry().constEnd()) {
        qDebug() << "decoder not surported:" << name.c_str();
        return nullptr;
    }
    DecoderImplBase *decoder = found.value()();
    if (!decoder)
        return nullptr;
    if (!decoder->initDecoder(settings)) {
        qDebug() << decoder->lastError().c_str();
        delete decoder;
        return nullptr;
    }
    return decoder;
}
