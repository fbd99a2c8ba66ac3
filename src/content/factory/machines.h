#pragma once

#include "content/factory/parts.h"

// Each adds one kind of machine to the hall, with the manager that prices and restores it.
namespace Korvalo::Content {

void AddBands(Engine::SceneObject& hall, const FactoryAssets& assets);
void AddPresses(Engine::SceneObject& hall, const FactoryParts& parts);
void AddSlicer(Engine::SceneObject& hall, const FactoryParts& parts);
/// Once for a run: a pool belongs to its template, so new ones would strand the last level's
/// sheets.
void MakePooledTemplates(FactoryParts& parts);
/// With the pools of sheets and palettes, which must be enabled before the first tick.
void AddPalettes(Engine::SceneObject& hall, const FactoryParts& parts);

}  // namespace Korvalo::Content
