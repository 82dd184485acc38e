/*
 * Maps input-type names to creator functions, which static objects register, and turns settings
 * into either an initialised decoder or a null with a failure text.
 */
#include "decoderfactory.h"

#include "decoderimplbase.h"

#include <QDebug>

QMap<std::string, DecoderCreator> &DecoderFactory::registry()
{
    // Built on first use, so a registration that runs during static initialisation finds the map
    // ready, whatever the order of the source files.
    static QMap<std::string, DecoderCreator> decoders;
    return decoders;
}

DecoderRegistration::DecoderRegistration(const char *name, DecoderCreator creator)
{
    DecoderFactory::registry().insert(name, creator);
}

DecoderImplBase *DecoderFactory::getDecoder(DecoderSettingsBase &settings, std::string *failure)
{
    const auto fail = [failure](const std::string &text) {
        if (failure)
            *failure = text;
    };
    fail(std::string());
    const std::string name = settings.inputType;
    const auto found = registry().constFind(name);
    if (found == registry().constEnd()) {
        qDebug() << "decoder not surported:" << name.c_str();
        fail("decoder not surported: " + name);
        return nullptr;
    }
    DecoderImplBase *decoder = found.value()();
    if (!decoder) {
        fail("decoder not created: " + name);
        return nullptr;
    }
    if (!decoder->initDecoder(settings)) {
        // Copied before the delete below, because the text lives in the decoder.
        const std::string text = decoder->lastError();
        qDebug() << text.c_str();
        fail(text.empty() ? name + " input not accepted" : text);
        delete decoder;
        return nullptr;
    }
    return decoder;
}
