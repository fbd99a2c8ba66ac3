#pragma once

#include "content/modelling/model.h"

/// Small things that dress the hall. Each stands on the origin and faces the player.
namespace Korvalo::Content::Props {

/// About its middle, with its back at X = 0.
Model Gauge(float radius);

Model Crate();
Model InkBarrel(Engine::Color color);
Model SpareRoll();
Model MoneyBag();
Model GoldBars();
Model TrafficCone();
Model PottedPlant();
Model Tree(Engine::Color leaves);
/// A worker in a hard hat.
Model Worker(Engine::Color overalls);

/// These two head along -Z.
Model Forklift();
Model Van();

}  // namespace Korvalo::Content::Props
