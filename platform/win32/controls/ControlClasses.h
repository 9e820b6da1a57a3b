#pragma once

#include "TControl.h"

#include <memory>

// Creates the control of the class the definition names (TLabel, TEdit, TButton, TListBox);
// EReadError for any other class.
std::unique_ptr<TControl> CreateControl(const FormWindow& form, const ObjectDefinition& definition);
