#include "engine/film/film_player.h"
#include "resources/loaders/resource_loader.h"

namespace legions {
namespace {

/// Gives the film player of its node the clip at a path. Code holds it as a `ResourceLoader`.
class VideoLoader final : public ResourceLoader {
public:
    void describe(Fields& f) override {
        f.needs<FilmPlayer>();
        ResourceLoader::describe(f);
    }

private:
    AssetType ResourceType() const override { return AssetType::of<FilmClip>(); }

    void ResetState() override {
        if (const Ref<FilmPlayer> player = node().find<FilmPlayer>()) player->setClip(nullptr);
    }

    void LoadDone(const std::shared_ptr<void>& result) override {
        if (result) node().get<FilmPlayer>().setClip(std::static_pointer_cast<FilmClip>(result));
        ResourceLoader::LoadDone(result);
    }
};

/// Plays the film of its node again whenever it ends.
class MyVideo final : public Component {
    void onStart() override {
        FilmPlayer& player = node().get<FilmPlayer>();
        player.eventEnded.subscribe(this, [&player] { player.play(); });
    }
};

LEGIONS_COMPONENT(VideoLoader);
LEGIONS_COMPONENT(MyVideo);

}  // namespace
}  // namespace legions
