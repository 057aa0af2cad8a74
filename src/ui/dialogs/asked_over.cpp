/*
 * Keeps one current raiser; each scope saves the previous one and restores it, so scopes must
 * nest.
 */
#include "ui/dialogs/asked_over.h"

namespace legions {
namespace {

std::optional<Ref<Node>> asking;

}  // namespace

AskedOver::AskedOver(Node& raiser) : previous_(asking) {
    asking = Ref<Node>(&raiser);
}

AskedOver::~AskedOver() {
    asking = previous_;
}

std::optional<Ref<Node>> AskedOver::current() {
    return asking;
}

}  // namespace legions
