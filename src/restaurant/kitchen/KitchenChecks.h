#pragma once

namespace varuk {

class Object;
class Validation;

/// Refuses a give interaction in the station that takes the item out of the hand itself. A station may refuse
/// what it is given (a full box, burnt fish), and the player must then keep it; the station takes what it
/// accepts.
void RequireGivenItemsLeftToStation(const Object& station, Validation& validation);

}  // namespace varuk
