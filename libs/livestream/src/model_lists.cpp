/*
 * Sorts camera models into groups by exact name. The groups overlap: both OWa models are also in
 * the new-protocol table, so callers that treat them apart must test isOWaModel() as well, while
 * "Hux87+" is in neither.
 */
#include "model_lists.h"

namespace livestream {

namespace {

const char *const kNewProtocolModels[] = {
    "KAE616",       "KAE627",       "KAE412",        "VX652AS",  "384*288-D",    "384*288-DZ",  "640*480-D",
    "640*480-DZ",   "384*288-KAEZ", "640*480-KAEZ",  "640*480-KAEP", "640*480-KAEPZ", "KAE818", "KAE818-Z",
    "VX1056-D",     "VX1056-DZ",    "OWa396G",       "OWa268G",  "FTA412",       "FTA412-D",
};

} // namespace

bool isNewProtocolModel(const std::string &model)
{
    for (const char *name : kNewProtocolModels) {
        if (model == name)
            return true;
    }
    return false;
}

bool isOWaModel(const std::string &model) { return model == "OWa396G" || model == "OWa268G"; }

bool isHuxModel(const std::string &model) { return model == "Hux87+"; }

} // namespace livestream
