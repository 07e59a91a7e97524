#pragma once

#include "runtime/base/Guid.h"

// The project's identities, each named once and used wherever it is needed: in the
// project descriptor, in the headers of the form descriptions, and in the status
// checks of the handlers.
namespace app::ids {

using rt::Guid;

// Form identities: each form's entry in the descriptor and its description's header.
inline constexpr Guid kFrmSlikeForm = Guid::parse("1081e276-9d7d-478f-b649-115a15ba2f48");
inline constexpr Guid kFrm3Form = Guid::parse("fd0247a0-c354-443e-af1c-14957a29f83a");
inline constexpr Guid kFGlavniForm = Guid::parse("78f9c671-ef06-4690-acd5-3b292b50185d");
inline constexpr Guid kFrm1Form = Guid::parse("f973314f-a091-4a29-b9a3-eda50c2fc73c");
inline constexpr Guid kFrm2Form = Guid::parse("ff0fda5c-fd4a-4e33-8536-3a5ae1f3e20d");

// Interface identities: the interface through which Show is called on each form.
inline constexpr Guid kFrmSlikeInterface = Guid::parse("aa27fc46-a157-4081-9a2f-2f15be9322e1");
inline constexpr Guid kFrm3Interface = Guid::parse("6684cbde-f8cd-48ca-9b61-446dbb588a59");
inline constexpr Guid kFGlavniInterface = Guid::parse("bd524433-fc80-400c-a3e1-6dc79e335bc7");
inline constexpr Guid kFrm1Interface = Guid::parse("16ee007e-13bb-4a22-99ec-be31465c0786");
inline constexpr Guid kFrm2Interface = Guid::parse("32d66df3-305c-41a5-9aa7-c57a328e2bed");

// Object identities and second object identities of the forms' entries.
inline constexpr Guid kFrmSlikeObject = Guid::parse("346938a2-1ed9-4e87-943d-ca717f382227");
inline constexpr Guid kFrm3Object = Guid::parse("1d30d3ec-f59b-468b-907d-236b1975d53f");
inline constexpr Guid kFGlavniObject = Guid::parse("fad43869-ee0d-4c17-8f59-36e1a2b3a47e");
inline constexpr Guid kFrm1Object = Guid::parse("fd0f308d-a148-4dcd-b07d-f6b75faf0171");
inline constexpr Guid kFrm2Object = Guid::parse("ca51f287-832a-4a04-badc-a4cf323f1b96");

inline constexpr Guid kFrmSlikeSecondObject = Guid::parse("6d16415c-6850-4d31-be51-cc156f1ded09");
inline constexpr Guid kFrm3SecondObject = Guid::parse("c3876434-6b59-4a5b-8190-e0edb6e2e927");
inline constexpr Guid kFGlavniSecondObject = Guid::parse("a011bfd6-1918-433c-aa5d-82fe5dbb9db8");
inline constexpr Guid kFrm1SecondObject = Guid::parse("cc5e78fe-67ec-408f-8c87-0ebbaeab6d54");
inline constexpr Guid kFrm2SecondObject = Guid::parse("3dca22a3-0a7f-4843-9602-a4ef29274830");

// The project's type library and its list of objects.
inline constexpr Guid kTypeLibrary = Guid::parse("dc7edd43-3aea-4165-8a9e-163d9a3c8aaf");
inline constexpr Guid kObjectList = Guid::parse("86056873-1fee-4cb5-916a-47875a07da95");

}  // namespace app::ids
