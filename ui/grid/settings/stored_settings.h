// Stored-property entries of the grid's settings objects, made from a class's read and write members: a
// switch, a choice of an enumeration (by its value names) and a number. Each has its construction value as
// its default, so a record holds only what differs. Reading writes through the write member, as a change
// made by code would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/classes/stored_properties.h"

namespace ui::stored {

template <class C>
void Switch(fw::TStoredProperties& List, std::string Name, bool (C::*Get)() const, void (C::*Set)(bool),
            bool Default) {
  List.Boolean<C>(
          std::move(Name), [Get](C* o) { return (o->*Get)(); }, [Set](C* o, bool v) { (o->*Set)(v); })
      .Default(Default ? 1 : 0);
}

template <class C, class E>
void Choice(fw::TStoredProperties& List, std::string Name, std::vector<std::string> Names, E (C::*Get)() const,
            void (C::*Set)(E), E Default) {
  List.Enumeration<C>(
          std::move(Name), std::move(Names), [Get](C* o) { return static_cast<std::int64_t>((o->*Get)()); },
          [Set](C* o, std::int64_t v) { (o->*Set)(static_cast<E>(v)); })
      .Default(static_cast<std::int64_t>(Default));
}

// Integers, colours and bytes.
template <class C, class V>
void Number(fw::TStoredProperties& List, std::string Name, V (C::*Get)() const, void (C::*Set)(V), V Default) {
  List.Integer<C>(
          std::move(Name), [Get](C* o) { return static_cast<std::int64_t>((o->*Get)()); },
          [Set](C* o, std::int64_t v) { (o->*Set)(static_cast<V>(v)); })
      .Default(static_cast<std::int64_t>(Default));
}

}  // namespace ui::stored
