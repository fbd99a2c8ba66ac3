#pragma once

#include "content/modelling/model.h"

/// The factory's models, each about the point at which its scene object stands. The renderer draws
/// all copies of a mesh at once, so whatever always appears together is one model.
namespace Korvalo::Content::Models {

/// Wears the material's picture on top. It lies on its origin.
Model Sheet();
/// Those that the player can see.
Model SheetEdges(float height);
/// Wears the material's picture all around; turns about X.
Model Roll();
Model Palette();
/// One grain of a puff or a spark, a unit across.
Model Mote();

/// The conveyor with the stand of its roll and its part of the slicer's frame.
Model Band();
/// The band with its roll, as it is shown while on offer.
Model BandGhost();

Model PressBody();
/// Rises and falls on top of the body, with the stamps.
Model PressPiston();
/// One band's length of the press's bridge, with the head that holds the stamp.
Model ArmFrame();
/// Its face is at the origin. It is its own ghost, so most of it is paint, which a ghost lacks.
Model Stamp();
/// The press with its first arm, as it is shown while on offer.
Model PressGhost();
Model ArmFrameGhost();

Model SlicerBody();
/// One band's length of the slicer's bridge.
Model SlicerFrame();
/// Its edge is at the origin.
Model Knife();

/// The floor and the lawn around the hall, which cast no shadow.
Model Ground();
/// All else that never moves.
Model Hall();
/// What stands about in a lane until it is cleared for a band.
Model Stores();

}  // namespace Korvalo::Content::Models
