#pragma once
// What a key or pad button asks of the UI's keyboard focus: move it, or press what it is on.
namespace gh {

enum class UiCommand { Up, Down, Left, Right, Submit };

}  // namespace gh
