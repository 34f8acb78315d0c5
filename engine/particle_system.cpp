#include "engine/particle_system.h"

#include "engine/data_fields.h"

namespace eng {
void ParticleSystem::play() { playing_ = emitting_ = true; }
void ParticleSystem::stop(bool) { playing_ = emitting_ = false; }
void ParticleSystem::start() {}
void ParticleSystem::update() {}
void ParticleSystem::configure(const DataFields&) {}
void ParticleSystem::emit(int) {}
float ParticleSystem::rnd() { return 0; }
}  // namespace eng
