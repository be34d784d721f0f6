// Screens from layout files: "UI/<screen>.xml" (nested <widget> elements) built into objects, and
// the lookup that binds a screen's fields to its widgets by name.
//
//   <screen name="View_main">
//     <widget name="btn_start" type="Button" anchorMin="0.5,0" anchorMax="0.5,0" pivot="0.5,0"
//             pos="0,200" size="600,180" sprite="Image/btn_green">
//       <widget name="label" type="Text" anchorMin="0,0" anchorMax="1,1" size="0,0" text="Start"
//               fontSize="64" align="center" color="#ffffff"/>
//     </widget>
//   </screen>
//
// Types: Empty, Image, Text, Button, Toggle, ToggleGroup, ScrollList (whose <item> element is the
// pattern each pooled item is built from).
#pragma once

#include "engine/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class UiLayout {
 public:
  // A root object named after the screen, stretched over `parent`, with the file's widgets inside.
  // Null (and a log line) when the file is missing or not well formed; bad attributes are logged
  // with the file and line and left at their defaults.
  static GameObject* Build(std::string_view screenName, GameObject& parent);
  // The same from the layout file's text.
  static GameObject* BuildFromText(std::string_view text, std::string_view screenName, GameObject& parent);
  // The same root, hidden, whose widgets are made when it is first shown (before its components
  // wake): a file that is missing or not well formed is still refused here, at once.
  static GameObject* BuildHidden(std::string_view screenName, GameObject& parent);
  static GameObject* BuildHiddenFromText(std::string_view text, std::string_view screenName, GameObject& parent);
  // A screen from BuildHidden makes its widgets now if it has not yet; call it before showing the
  // screen. Nothing for any other object.
  static void MakeWidgets(const GameObject& screen);

  // An attribute the engine does not know, read by the code that uses the layouts (a localized
  // text's id, for one). The handler returns false for a value it does not understand, which is
  // logged with the file and line. Registering a name again replaces its handler.
  using AttributeHandler = std::function<bool(GameObject& widget, std::string_view value)>;
  static void AddAttribute(std::string name, AttributeHandler handler);

  // A widget anywhere under `screen` by name, or by a path of names from it ("btn_start/label"),
  // hidden ones included. Missing: an error naming the screen and the widget, and null.
  static GameObject* FindObject(const GameObject& screen, std::string_view path);
  template <typename T>
  static T* Find(const GameObject& screen, std::string_view path) {
    GameObject* object = FindObject(screen, path);
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) LogMissingComponent(screen, path, typeid(T));
    return component;
  }

 private:
  class PendingWidgets;
  static void LogMissingComponent(const GameObject& screen, std::string_view path, const std::type_info& type);
};

}  // namespace engine
