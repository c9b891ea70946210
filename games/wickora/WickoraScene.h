#pragma once

// Builds the "Wickora" scene: the cricket dice race, its screens and its shop.
void BuildWickoraScene();
