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
    // A new, initialised decoder for settings.inputType, or null; failure (when given)
    // receives why there is none, or is cleared.
    static DecoderImplBase *getDecoder(DecoderSettingsBase &settings, std::string *failure = nullptr);
    static QMap<std::string, DecoderCreator> &registry();
};

// One static object per decoder registers its name when the library loads.
struct DecoderRegistration
{
    DecoderRegistration(const char *name, DecoderCreator creator);
};
