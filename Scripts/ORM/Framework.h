#pragma once

#include "Engine/Async/Timer.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Plugins/Zorl/Super/SingletonBehaviour.h"
#include "Scripts/ORM/Wrappers/Signals/PrioritySignal.h"
#include "Scripts/ORM/Wrappers/Signals/UISignal.h"

// The framework's everyday names, which the layers above it use without qualification.
namespace Velmora::Games::Tidelorn {

using ORM::ActionQueue;
using ORM::EventArgs;
using ORM::PrioritySignal;
using ORM::Sender;
using ORM::Signal;
using ORM::ThreadHelper;
using ORM::UISignal;
using Zorl::Super::SingletonBehaviour;
using Zorl::Super::SuperBehaviour;

} // namespace Velmora::Games::Tidelorn
