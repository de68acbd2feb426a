#pragma once
// Everything a window of the program uses from the control layer.

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/ComboBox.h"
#include "ui/toolkit/Edit.h"
#include "ui/toolkit/Events.h"
#include "ui/toolkit/Form.h"
#include "ui/toolkit/Grid.h"
#include "ui/toolkit/GroupBox.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/PopupMenu.h"
