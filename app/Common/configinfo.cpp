/*
 * Keeps the edition number in one static that holds 0 until initVersionType copies the build's
 * FERVISTA_EDITION into it.
 */
#include "Common/configinfo.h"

#ifndef FERVISTA_EDITION
#error "FERVISTA_EDITION must be set by the build"
#endif

int ConfigInfo::s_versionType = 0;

int ConfigInfo::getVersionType()
{
    return s_versionType;
}

void ConfigInfo::initVersionType()
{
    s_versionType = FERVISTA_EDITION;
}

int ConfigInfo::buildVersionType()
{
    return FERVISTA_EDITION;
}
