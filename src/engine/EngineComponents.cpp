/*
 * Makes the engine's own component classes known to a `Templates` object, one `add` call after
 * another. It keeps no state and hands nothing back, so its whole effect lies in the object passed
 * in.
 */
#include "engine/EngineComponents.h"

#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchBox.h"
#include "engine/ui/WidgetTweens.h"

namespace vantor {

// The classes are named one by one, as nothing here finds them by itself: a further component
// needs its header above and its type in a call below. `WidgetTweens.h` goes with the four tween
// classes at the end.
void addEngineComponents(Templates& templates) {
    templates.add<Body, BoxCollider, CircleCollider>();
    templates.add<Camera>();
    templates.add<ParticleSystem>();
    templates.add<Anchor>();
    templates.add<Button>();
    templates.add<CenterOnChild>();
    templates.add<Grid>();
    templates.add<Image>();
    templates.add<Label>();
    templates.add<Panel>();
    templates.add<ScrollView>();
    templates.add<Slider>();
    templates.add<Sprite>();
    templates.add<SpriteAnimation>();
    templates.add<TextInput>();
    templates.add<Toggle>();
    templates.add<TouchBox>();
    templates.add<TweenAlpha>();
    templates.add<TweenPosition>();
    templates.add<TweenRotation>();
    templates.add<TweenScale>();
}

}  // namespace vantor
