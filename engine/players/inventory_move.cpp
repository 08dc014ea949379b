// A player's move of items: the rules are asked, then both slots change at once, then the rules' owners are told.
#include <algorithm>
#include <limits>

#include "engine/players/inventory_store.h"

namespace orvane::engine {

// One move, from opening both ends to telling the rules' owners. run() picks a path: shift() or
// swap_within() inside one inventory, transfer() or swap_between() across two. Each path asks its
// rules, checks undisturbed(), writes, and then notifies from the stacks saved at the start. The
// result is the number of items moved out of the source stack's kind, or 0 if nothing changed.
class InventoryStore::Move {
public:
    Move(InventoryStore& store, const Player& player, const SlotAddress& from, const SlotAddress& to)
        : store_(store), player_(player), source_(open(from)), target_(open(to)) {}

    int run(int wanted) {
        // An end that could not be opened has null rules, so this must come before anything that
        // uses them.
        if (!source_.rules || !target_.rules || source_.address == target_.address) return 0;
        wanted = std::min(wanted, source_.stack.count);
        if (wanted <= 0) return 0;

        if (target_.stack.empty() || target_.stack.stacks_with(source_.stack)) {
            const int count = std::min(wanted, room());
            if (count <= 0) return 0;
            return within_one_inventory() ? shift(count) : transfer(count);
        }
        // Unlike stacks can only trade places whole, since a remainder would still occupy the
        // source slot.
        if (wanted < source_.stack.count) return 0;
        return within_one_inventory() ? swap_within() : swap_between();
    }

private:
    using TransferRule = std::function<int(const ItemTransfer&)> InventoryRules::*;
    using TransferNotice = std::function<void(const ItemTransfer&)> InventoryRules::*;

    // One end of the move, as it was before any rule ran.
    struct End {
        SlotAddress address;
        ItemStack stack;
        SharedRules rules;  // null when the player cannot use the slot
    };

    End open(const SlotAddress& address) const {
        const ItemStack* stack = store_.slot(address);
        // Players reach no other player's inventory, and not the preview list in their own.
        const bool is_barred = address.inventory.kind == InventoryLocation::Kind::player &&
                               (address.inventory.name != player_.player_name() || address.list == preview_list);
        if (!stack || is_barred || !player_) return {};
        // Normalized here, and again when undisturbed() opens the slot, so that like is compared
        // with like.
        return {address, store_.registry_.normalize(*stack), store_.rules(address.inventory)};
    }

    bool within_one_inventory() const { return source_.address.inventory == target_.address.inventory; }
    int stack_max(const ItemStack& stack) const { return store_.registry_.stack_max(stack.name); }

    // A stack that the game made larger than a slot holds may be moved about whole, but leaves its inventory in parts.
    int room() const {
        if (target_.stack.empty() && within_one_inventory()) return source_.stack.count;
        // With a maximum of 99 and 90 already there, 9 fit. An overfull target gives a negative
        // number, which run() refuses.
        return stack_max(source_.stack) - target_.stack.count;
    }

    int shift(int count) {
        count = ask_move(count);
        if (count <= 0 || !undisturbed()) return 0;
        hand_over(count, false);
        tell_move(count);
        return count;
    }

    int transfer(int count) {
        // The target is asked only about what the source releases: if 20 are wanted, the source
        // allows 12 and the target 5, then 5 move.
        const int released = ask(source_, &InventoryRules::allow_take, part(count));
        const bool endless = released == InventoryRules::endless;
        // The endless marker is not a number of items, so the count stays as it was asked.
        if (!endless) count = released;
        if (count > 0) count = ask(target_, &InventoryRules::allow_put, part(count));
        if (count <= 0 || !undisturbed()) return 0;
        hand_over(count, endless);
        tell(source_, &InventoryRules::on_take, part(count));
        tell(target_, &InventoryRules::on_put, part(count));
        return count;
    }

    int swap_within() {
        const int count = source_.stack.count;
        // A swap needs consent to the whole stack. The one question describes the source's stack;
        // the stack coming back is not asked about.
        if (ask_move(count) < count || !undisturbed()) return 0;
        exchange();
        tell_move(count);
        return count;
    }

    // An endless slot keeps its stack and so has no place for the other: its answer counts as a refusal here.
    int swap_between() {
        const auto may_cross = [this](const End& from, const End& to) {
            const int count = from.stack.count;
            return count <= stack_max(from.stack) && ask(from, &InventoryRules::allow_take, from.stack) == count &&
                   ask(to, &InventoryRules::allow_put, from.stack) == count;
        };
        // Each stack needs leave to be taken and to be put, and an oversized one may not cross.
        // The first refusal ends the questions, before anything is written.
        if (!may_cross(source_, target_) || !may_cross(target_, source_) || !undisturbed()) return 0;
        exchange();
        // Both takes are told before both puts, with the stacks as they were before the exchange.
        tell(source_, &InventoryRules::on_take, source_.stack);
        tell(target_, &InventoryRules::on_take, target_.stack);
        tell(target_, &InventoryRules::on_put, source_.stack);
        tell(source_, &InventoryRules::on_put, target_.stack);
        return source_.stack.count;
    }

    // A rule may change anything. Its answer holds only for the stacks that it was asked about.
    bool undisturbed() const {
        const auto is_as_before = [this](const End& end) {
            // Opening the slot afresh also notices a player who can no longer use it, not just a
            // changed stack.
            const End now = open(end.address);
            return now.rules && now.stack == end.stack;
        };
        return is_as_before(source_) && is_as_before(target_);
    }

    // Takes from a copy, so that the saved stack stays whole for later questions and notices.
    ItemStack part(int count) const { return ItemStack(source_.stack).take(count); }

    void hand_over(int count, bool endless) {
        ItemStack rest = source_.stack;
        ItemStack arrived = rest.take(count);
        // With 20 in the source, 9 to move and 90 in the target, `rest` keeps 11 and `arrived`
        // becomes 99.
        arrived.count += target_.stack.count;
        if (!endless) write(source_, std::move(rest));
        write(target_, std::move(arrived));
    }

    void exchange() {
        // Both writes draw on the saved stacks, so the first does not spoil the second.
        write(source_, target_.stack);
        write(target_, source_.stack);
    }

    void write(const End& end, ItemStack stack) {
        store_.set_stack(end.address.inventory, end.address.list, end.address.index, std::move(stack));
    }

    int ask_move(int count) { return answer(source_, source_.rules->value.allow_move, describe_move(count), count); }
    void tell_move(int count) { notify(source_, source_.rules->value.on_move, describe_move(count)); }

    int ask(const End& end, TransferRule rule, const ItemStack& stack) {
        return answer(end, end.rules->value.*rule, describe_transfer(end, stack), stack.count);
    }

    void tell(const End& end, TransferNotice notice, const ItemStack& stack) {
        notify(end, end.rules->value.*notice, describe_transfer(end, stack));
    }

    // At most `count`. A rule that throws refuses.
    int answer(const End& end, const auto& rule, const auto& action, int count) {
        // Without a rule, the full count is allowed.
        if (!rule) return count;
        int allowed = 0;
        store_.guard_.run(end.rules->mod, [&] { allowed = rule(action); });
        // A negative answer passes through unchanged; callers take it as a refusal, except for the
        // endless marker in transfer().
        return std::min(allowed, count);
    }

    void notify(const End& end, const auto& notice, const auto& action) {
        if (notice) store_.guard_.run(end.rules->mod, [&] { notice(action); });
    }

    ItemMove describe_move(int count) const {
        const SlotAddress &from = source_.address, &to = target_.address;
        // A single inventory is named for both ends, which holds because only moves within one
        // inventory are described here.
        return {{store_.host_, from.inventory}, from.list, from.index, to.list, to.index, count, player_};
    }

    ItemTransfer describe_transfer(const End& end, const ItemStack& stack) const {
        return {{store_.host_, end.address.inventory}, end.address.list, end.address.index, stack, player_};
    }

    InventoryStore& store_;
    const Player player_;
    // Must stay declared after the store and the player: members are initialised in order of
    // declaration, and open() uses both.
    const End source_, target_;
};

int InventoryStore::move(const Player& player, const SlotAddress& from, const SlotAddress& to,
                         std::optional<int> count) {
    // Without a count, the largest int stands for the whole stack, as run() cuts it down to what
    // is there.
    return Move(*this, player, from, to).run(count.value_or(std::numeric_limits<int>::max()));
}

}  // namespace orvane::engine
