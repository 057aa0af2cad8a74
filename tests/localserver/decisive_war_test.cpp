#include <gmock/gmock.h>

#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// A player of the world, told of the decisive war's campaign at login.
class DecisiveWar : public testing::Test {
public:
    DecisiveWar() { client.logIn(); }

    TestServer server;
    BareClient client{server};
};

TEST_F(DecisiveWar, TheSnapshotListsTheCampaignAndItsInfoHasBothCampsOnEveryField) {
    EXPECT_THAT(client.snapshot().jueZhan_list.id_list, testing::ElementsAre(1));

    const cs_jueZhan campaign = client.ask<cs_request_type::jueZhan_info>({1});
    EXPECT_EQ(campaign.id, 1);
    ASSERT_EQ(campaign.camps.size(), 2u);
    EXPECT_EQ(campaign.camps[0].id, 1);
    EXPECT_EQ(campaign.camps[1].id, 2);
    ASSERT_EQ(campaign.battlefields.size(), 3u);
    for (uint8_t index = 0; index < 3; ++index) {
        const cs_jueZhan_battlefield& field = campaign.battlefields[index];
        EXPECT_EQ(field.id, index + 1);
        ASSERT_EQ(field.camps_info.size(), 2u) << int{field.id};
        EXPECT_EQ(field.camps_info[0].camp_id, 1);
        EXPECT_EQ(field.camps_info[1].camp_id, 2);
    }
}

TEST_F(DecisiveWar, AnUnknownCampaignIsRefused) {
    EXPECT_EQ(client.ask(cs_request_type::jueZhan_info, codec::encode(cs_uint8{9})),
              cs_error::COMMON_TIPS_invalid_request);
}

}  // namespace
}  // namespace legions::localserver
