#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lf {

// This device's identifier for one application: a SHA-256 of the application's name and the
// machine id, in hex (letters and digits only). The raw machine id never leaves the machine,
// and two applications on one device get identifiers that cannot be matched with each other.
// With no readable machine id the identifier rests on the application's name alone.
std::string AppDeviceId(std::string_view application,
                        const std::filesystem::path& machineIdFile = "/etc/machine-id");

}  // namespace lf
