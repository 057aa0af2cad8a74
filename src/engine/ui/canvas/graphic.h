#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas/ui_mesh.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

class Texture;

/// A component that changes the mesh of the graphic on its node. It calls `Graphic::setMeshDirty` when it changes.
class MeshEffect {
public:
    virtual void modifyMesh(UiMesh& mesh) = 0;

protected:
    ~MeshEffect() = default;
};

/// Something on a canvas that is drawn and that taps can hit, however transparent it is.
class Graphic : public Component, public ResizeListener {
public:
    UiRect& rect() const { return UiRect::of(*this); }

    Color color() const { return color_; }
    void setColor(Color color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha);
    /// Multiplies the colour without changing `color()`; controls use it to show that they are pressed.
    void setBrightness(float brightness);
    /// Drawn without its colours.
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Its light is added to what lies behind.
    bool additive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }
    bool takesTaps() const { return takesTaps_; }
    void setTakesTaps(bool takes) { takesTaps_ = takes; }
    /// When false, the clips and masks above it do not apply.
    bool maskable() const { return maskable_; }
    void setMaskable(bool maskable) { maskable_ = maskable; }

    /// What the mesh's coordinates refer to; null for plain colour.
    virtual Texture* mainTexture() const { return nullptr; }
    /// The part of the texture that lies over the rectangle when the graphic serves as a soft mask.
    virtual Vec4 mainUv() const { return {0, 0, 1, 1}; }
    /// The words that a player reads in it.
    virtual std::string shownText() { return {}; }

    /// The mesh, filled anew only when something has changed.
    const UiMesh& mesh();
    /// The part of its own space that the mesh covers, which a text may draw past its rectangle; empty for none.
    const Rect& meshBounds();
    void setMeshDirty() { meshDirty_ = true; }
    void onResize() override { setMeshDirty(); }

    void describe(Fields& f) override;

protected:
    explicit Graphic(bool takesTaps = true) : takesTaps_(takesTaps) {}

    /// Fills an empty mesh for `rect().currentRect()`; by default with one quad in the graphic's colour.
    virtual void fillMesh(UiMesh& mesh);

private:
    Color color_{1, 1, 1, 1};
    float brightness_ = 1;
    bool grey_ = false;
    bool additive_ = false;
    bool takesTaps_;
    bool maskable_ = true;
    bool meshDirty_ = true;
    UiMesh mesh_;
    Rect meshBounds_;
};

/// Draws nothing, but takes taps.
class TapArea : public Graphic {
public:
    /// Makes sure that taps can hit the node itself.
    static void ensure(Node& node);

protected:
    void fillMesh(UiMesh&) override {}
};

}  // namespace legions
