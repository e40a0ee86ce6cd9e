// The mask run time as a whole.
#pragma once

#include "shared/mask/field_editors.h"
#include "shared/mask/field_loop.h"
#include "shared/mask/field_table.h"
#include "shared/mask/fields.h"
#include "shared/mask/io_stop.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_file.h"
#include "shared/mask/mask_format.h"
#include "shared/mask/message_line.h"
#include "shared/mask/profile.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"
#include "shared/mask/standard_masks.h"
