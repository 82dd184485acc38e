#pragma once

// Program configuration. For now only the edition of the build.
class ConfigInfo
{
public:
    // Edition number of the running program; 0 until initVersionType ran.
    static int getVersionType();
    // Sets the edition chosen when the program was built.
    static void initVersionType();
    // Edition chosen when the program was built.
    static int buildVersionType();

private:
    static int s_versionType;
};
