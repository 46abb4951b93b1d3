/*
 * Derives a repeatable 64-character id by hashing a fixed prefix, the application name and the
 * trimmed machine id; changing any part of that input changes the ids.
 */
#include "platform/system/DeviceId.h"

#include "platform/files/TextFile.h"
#include "platform/system/detail/Sha256.h"

namespace lf {

std::string AppDeviceId(std::string_view application, const std::filesystem::path& machineIdFile) {
    std::string machine;
    if (auto text = ReadTextFile(machineIdFile, 4096)) {
        machine = std::move(text).value();
        while (!machine.empty() &&
               (machine.back() == '\n' || machine.back() == '\r' || machine.back() == ' '))
            machine.pop_back();
    }
    std::string input = "device-id:";
    input += application;
    // The line break keeps name and machine id apart, so "ab" with "c" and "a" with "bc" hash
    // differently.
    input += '\n';
    input += machine;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : detail::Sha256(input)) {
        // High half first: the byte 0xAF becomes "af".
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 15]);
    }
    return id;
}

}  // namespace lf
