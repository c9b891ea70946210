/*
 * Declares stateless drawing calls that paint straight onto the given canvas, in whatever view it
 * has set, so the view must be chosen before calling them.
 */
#pragma once
#include "art/Canvas.h"

// Small pictures drawn onto pieces and icons; each fits a square of side `size` around `at`.
namespace art::motif {

void Crown(Canvas& c, Vec at, float size, Rgba metal, Rgba jewel);
// The angle is in radians and turns the picture about at; at zero the nose points up.
void Rocket(Canvas& c, Vec at, float size, float angle, Rgba body, Rgba accent);
void Car(Canvas& c, Vec at, float size, Rgba body, bool racing);
// Pass the background's colour as sky when night is true.
void Pyramids(Canvas& c, Vec at, float size, Rgba stone, Rgba sky, bool night);
void Pencil(Canvas& c, Vec at, float size, float angle, Rgba body);
void FountainPen(Canvas& c, Vec at, float size, float angle, Rgba barrel, Rgba nib);
void Sailboat(Canvas& c, Vec at, float size, Rgba hull, Rgba sail);
void Mushroom(Canvas& c, Vec at, float size, Rgba cap);
void Snowflake(Canvas& c, Vec at, float size, Rgba colour);
void IceCube(Canvas& c, Vec at, float size);
void Egg(Canvas& c, Vec at, float size, Rgba shell, Rgba fleck);
void Pearl(Canvas& c, Vec at, float size, Rgba shell);
void CricketBall(Canvas& c, Vec at, float size, Rgba leather);
void Coin(Canvas& c, Vec at, float size);
void Padlock(Canvas& c, Vec at, float size, Rgba body);

}  // namespace art::motif
