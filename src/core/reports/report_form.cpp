/*
 * Builds the "&"-joined form text that error reports are posted as, and fills in the fields about
 * build, device and graphics that are the same for every report. The caller keeps that form as a
 * base and appends its own fields to a copy.
 */
#include "core/reports/report_form.h"

#include "core/config/client_build.h"
#include "core/config/server_params.h"
#include "engine/graphics/graphics_device.h"
#include "engine/services/device.h"
#include "tables/texts/localization.h"

namespace legions {

void ReportForm::AddField(std::string_view key, const FormatArg& value) {
    // The separator goes before every field but the first, so a=1 and b=2 give "a=1&b=2" with
    // nothing trailing.
    if (!str_.empty()) str_ += '&';
    // Only the value is escaped, so a key must not itself contain "&" or "=".
    str_.append(key).append("=").append(ServerParams::escapeStringParam(value.toString()));
}

ReportForm describeDevice() {
    const Device& device = Device::current();
    const GraphicsDevice graphics = GraphicsDevice::current();
    ReportForm form;
    form.AddField("version", ClientBuild::loginVersion());
    form.AddField("platform", kRunningPlatform);
    form.AddField("deviceName", device.model);
    form.AddField("deviceType", "Desktop");
    form.AddField("operatingSystem", device.operatingSystem);
    // Any language other than Chinese is reported as English.
    form.AddField("language", Localization::lang() == Localization::Lang::Chinese ? "Chinese" : "English");
    form.AddField("systemMemorySize", device.memoryMegabytes);
    form.AddField("processorCount", device.processorCount);
    form.AddField("processorType", device.processorType);
    form.AddField("resolutionWidth", graphics.resolution.x);
    form.AddField("resolutionHeight", graphics.resolution.y);
    form.AddField("graphicsDeviceName", graphics.name);
    form.AddField("graphicsDeviceVendor", graphics.vendor);
    // OpenGL ES tells neither of these.
    form.AddField("graphicsMemorySize", -1);
    form.AddField("graphicsPixelFillrate", -1);
    form.AddField("maxTextureSize", graphics.maxTextureSize);
    // The engine is versioned with the client.
    form.AddField("orvexVersion", ClientBuild::loginVersion());
    return form;
}

}  // namespace legions
