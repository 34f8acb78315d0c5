#include "engine/animator.h"

#include "engine/data_fields.h"

namespace eng {
void Animator::play(std::string_view s) { current_ = s; }
bool Animator::finished() const { return true; }
void Animator::start() {}
void Animator::update() {}
void Animator::configure(const DataFields&) {}
void Animator::apply() {}
}  // namespace eng
