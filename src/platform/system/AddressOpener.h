#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Module.h"
#include "platform/core/Result.h"

namespace lf {

// Opens a web address with whatever the system uses for it (the browser, a store app).
// Only http and https addresses are opened; anything else is refused here. A module with
// no frame hook of its own but the reaping of finished helpers.
class AddressOpener : public Module {
public:
    static constexpr int kOrder = 180;
    // The quiet default remembers the addresses and opens nothing.
    static std::unique_ptr<AddressOpener> CreateDefault();
    int order() const override { return kOrder; }
    void OnFrameEnd() override { Reap(); }

    Status Open(const std::string& address);

protected:
    virtual Status OpenChecked(const std::string& address) = 0;
    // Finished helper programs are collected here, once a frame.
    virtual void Reap() {}
};

// Opens nothing: keeps each address (tests read them) and writes it to the log.
class RecordingOpener : public AddressOpener {
public:
    std::vector<std::string> opened;

protected:
    Status OpenChecked(const std::string& address) override;
};

// Starts `xdg-open ADDRESS` directly (no shell sees the address) and reaps it later.
class SystemOpener : public AddressOpener {
public:
    explicit SystemOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemOpener() override;

protected:
    Status OpenChecked(const std::string& address) override;
    void Reap() override;

private:
    std::string program_;
    std::vector<int> children_;
};

}  // namespace lf
