#pragma once

#include <functional>
#include <memory>

#include "support/base/folders.h"
#include "support/server/test_server.h"

namespace legions {

/// A client without an interface, in stepped time, set up for a local server and a data folder of its own.
/// The engine is reset when it goes.
class ClientRig {
public:
    static constexpr double frameSeconds = 1.0 / 30;

    /// The server reads the tables of this resource directory, or of the packed content.
    explicit ClientRig(const std::filesystem::path& serverResources = {});
    ~ClientRig();

    TestServer server;
    /// Turn this off to run frames while a worker is busy, as a test of a stalled download must.
    bool waitsForWorkers = true;

    const std::filesystem::path& dataFolder() const { return data_.path(); }

    /// What must precede every frame: the workers finish, and the server catches up with the client.
    void exchange(double seconds = frameSeconds);
    void runFrames(int count = 1);
    void runFor(double seconds);
    /// Throws when the condition does not come within a minute of frames.
    void runUntil(const std::function<bool()>& condition);

    /// Makes the game manager if need be, and has it load the tables.
    void startManager();
    /// Gives "" when the user is admitted, else the reason.
    std::string verify(const std::string& account);
    struct LoginOutcome {
        bool connected = false;
        cs_login_result result{};
        bool operator==(const LoginOutcome&) const = default;
    };
    LoginOutcome loginGame();
    /// All three in turn; throws unless the snapshot is accepted. Neither pump nor ping is running yet.
    void openSession(const std::string& account);

private:
    TemporaryFolder data_;
};

}  // namespace legions
