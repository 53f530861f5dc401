#pragma once
// Numbered members under one name, written Name(i) as the lesson writes
// them: control arrays, list groups and slot groups.
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

namespace setor {

// Slots or lists addressed by number; an absent number reads as empty. A
// member may be given as the way to read it, and is read when first asked
// for: a lesson starts without reading texts nobody has looked at yet. Its
// size may be given the same way, cheaper than reading it.
template <class T>
class Group {
public:
    // A member is in m_items or in m_later, never both: one already read is
    // found with one lookup (the countdown reads rows at every tick).
    T& operator()(int i) {
        auto it = m_items.find(i);
        if (it != m_items.end()) return it->second;
        readNow(i);
        return m_items[i];
    }
    T operator()(int i) const {
        auto it = m_items.find(i);
        if (it != m_items.end()) return it->second;
        readNow(i);
        it = m_items.find(i);
        return it == m_items.end() ? T() : it->second;
    }
    bool has(int i) const {
        if (!known(i)) findNow();
        return known(i);
    }
    const std::map<int, T>& items() const {
        findNow();
        while (!m_later.empty()) readNow(m_later.begin()->first);
        return m_items;
    }
    void setLater(int i, std::function<T()> read, std::function<qsizetype()> size = {}) {
        m_items.erase(i);
        m_later[i] = std::move(read);
        if (size) m_sizes[i] = std::move(size);
        else m_sizes.erase(i);
    }
    // The size of member i, without reading it where its size was given.
    qsizetype sizeOf(int i) const {
        if (!known(i)) findNow();
        if (m_later.count(i)) {
            auto size = m_sizes.find(i);
            if (size != m_sizes.end()) return size->second();
        }
        return (*this)(i).size();
    }

    // Which members there are may also be found later: find(group) is run
    // once, when the group is first asked for all its members or for one
    // not given yet, and gives the members, mostly as setLater. A lesson
    // starts without listing a folder of texts nobody has opened.
    void setFinder(std::function<void(Group&)> find) { m_find = std::move(find); }

private:
    void findNow() const {
        if (!m_find) return;
        const auto find = std::move(m_find);
        m_find = nullptr;
        find(const_cast<Group&>(*this));
    }
    bool known(int i) const { return m_items.count(i) != 0 || m_later.count(i) != 0; }
    void readNow(int i) const {
        if (!known(i)) findNow();
        auto it = m_later.find(i);
        if (it == m_later.end()) return;
        m_items[i] = it->second();
        m_later.erase(it);
        m_sizes.erase(i);
    }

    mutable std::map<int, T> m_items;
    mutable std::map<int, std::function<T()>> m_later;
    mutable std::map<int, std::function<qsizetype()>> m_sizes;
    mutable std::function<void(Group&)> m_find;
};

// A control array: members created by the form, addressed by index.
template <class C>
class ControlArray {
public:
    C& operator()(int i) const { return *m_items.at(std::size_t(i)); }
    void set(int i, C& c) {
        if (m_items.size() <= std::size_t(i)) m_items.resize(std::size_t(i) + 1, nullptr);
        m_items[std::size_t(i)] = &c;
    }
    int size() const { return int(m_items.size()); }

private:
    std::vector<C*> m_items;
};

}  // namespace setor
