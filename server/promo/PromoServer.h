#pragma once

#include <filesystem>
#include <string>

#include "PromoStore.h"

namespace httplib {
class Server;
}

// The promotion server's answers: every request of the game's promotion client, under both
// platforms' paths ("prod_Android/" and "prod/"), the pictures, and the counts for the maker.
class PromoServer {
public:
    // `publicBase` is how players reach this server ("http://127.0.0.1:8765"): picture
    // addresses are built on it.
    PromoServer(PromoStore& store, std::filesystem::path pictures, std::string publicBase);
    void Mount(httplib::Server& server);

    // The three sample games and this game itself, added when the store has no app yet.
    static void AddSampleData(PromoStore& store);

private:
    std::string Answer(const std::string& request, const std::string& app,
                       const std::string& promoted, const std::string& device,
                       const std::string& category, int& status);

    PromoStore& store_;
    std::filesystem::path pictures_;
    std::string publicBase_;
};
