// What others whisper to an away player waits up to the bytes that one message of his login carries: the lines' count
// takes two bytes from 64 lines on, and his login fits his client's buffer at every total around that bound.
#include <gmock/gmock.h>

#include "localserver/features/social/chat.h"
#include "localserver/world/client_buffer.h"
#include "protocol/codec/lists.h"
#include "protocol/session/messages.h"
#include "support/server/whisperers.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

TEST(LoginAtTheBuffer, WhispersFilledToTheBytesOfOneMessageOfMoreThan64LinesFitTheClientsBuffer) {
    TestServer server;
    Player& away = server.playerWithRole("veteran");
    forgetWhatWasSaid(away);
    Whisperers whisperers(server, away.id());
    // The lines that one message carries whole, counted in two bytes.
    const size_t bound = clientBuffer() - framedLength(serverPushMessage(Push::whisper_msgs_init, {})) -
                         codec::ProtocolWriter::dynSizeLength(64);
    for (const size_t total : {bound - 1, bound, bound + 1}) {
        const size_t said = whisperers.say(total);
        ASSERT_GE(said, 64u);
        BareClient client(server, "veteran");
        client.logIn();
        for (const auto& [message, bytes] : client.framedMessages())
            EXPECT_LE(bytes, clientBuffer()) << message << " of the login after " << total << " bytes of whispers";
        const auto waited = client.heard<Push::whisper_msgs_init>();
        ASSERT_EQ(waited.size(), 1u) << total;
        const cs_chat_cast_msgs& lines = waited.front();
        if (total <= bound) {
            // All that fits waits.
            EXPECT_EQ(lines.msgs.size(), said) << total;
            EXPECT_EQ(codec::encode(lines).size(), codec::listLength(said, total));
        } else {
            EXPECT_EQ(lines.msgs.size(), said - 1) << "the oldest goes";
        }
        client.close();
    }
}

}  // namespace
}  // namespace legions::localserver
