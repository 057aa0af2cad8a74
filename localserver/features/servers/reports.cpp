// The log server and the statistics beacon: posts are acknowledged and not kept.

#include "base/log.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

HttpReply acknowledge(World&, const HttpCall& call) {
    logInfo("local server: {} bytes posted to {}", call.body.size(), call.path);
    return {};
}

const Feature reports("reports", [](Feature& feature) {
    feature.route(HttpHost::Log, "/log_server/report", acknowledge);
    feature.route(HttpHost::Log, "/bilog/1.jpg", acknowledge);
});

}  // namespace
}  // namespace legions::localserver
