#pragma once

#include <string>

namespace veltaro::app {

// Where this user's settings file lives.
std::string SettingsLocation();

}  // namespace veltaro::app
