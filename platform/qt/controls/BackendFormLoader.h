#pragma once

#include "FormLoader.h"
#include "PlatformContract.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"

// Where this backend's form and control classes meet: they keep the contract, and the form
// loader over them loads every form.
static_assert(FormsBackend<TForm, TControl, TLabel, TEdit, TButton, TListBox>);
using BackendFormLoader = FormLoader<TControl, TLabel, TEdit, TButton, TListBox>;
