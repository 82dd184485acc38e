// Saves go to a temporary file beside the target and are renamed over it when complete.
#pragma once

#include <string>

// Creates an empty, unique file in the target's folder ("<name>.fervista-<pid>-<n>.part", noted
// in the record of temporary files); returns its path, or an empty string (errorText set) when
// the folder is not writable.
std::string createTempBeside(const std::string &target, std::string &errorText);

// Renames temp over target; false (errorText set, temp removed) when that fails. Both end
// temp's entry in the record.
bool commitTemp(const std::string &temp, const std::string &target, std::string &errorText);

// Removes temp when it exists.
void discardTemp(const std::string &temp);
