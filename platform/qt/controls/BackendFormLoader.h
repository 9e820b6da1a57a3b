#pragma once

#include "FormLoader.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

// The form loader over this backend's control classes, for every form it loads.
using BackendFormLoader = FormLoader<TControl, TLabel, TEdit, TButton, TListBox>;
