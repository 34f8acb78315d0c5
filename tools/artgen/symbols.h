// Symbols: the drawn motifs shared by the mark badges and the icons (coin, gem, padlock,
// snowflake, lightning, bomb), each placed by a centre and a size.
#pragma once
#include "tools/artgen/kit.h"

namespace art {

void draw_coin(Canvas& cv, V c, float r);
void draw_gem(Canvas& cv, V c, float r);
void draw_padlock(Canvas& cv, V c, float s, C top, C bottom);
void draw_snowflake(Canvas& cv, V c, float r);
void draw_lightning(Canvas& cv, V c, float s);
void draw_bomb(Canvas& cv, V c, float r);
void draw_star_badge(Canvas& cv, V c, float r);
void draw_heart(Canvas& cv, V c, float s);
Sdf lightning_shape(V c, float s);
Sdf gem_shape(V c, float r);

}  // namespace art
