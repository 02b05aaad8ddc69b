#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/ListExtensions.hpp"
#include "External/Services/Utils/Runtime/ListPool.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/HashSet.hpp"

// Values arranged by their paths, as files by folder: values whose paths share a prefix share the
// branches of that prefix, and each value sits in the node where its path ends. Each branch carries
// data that the caller builds when the branch is first needed. Built once by create, queried through
// INode and walked depth first by Root::visit. Segments compare with their default equality and are
// ordered by their operator<; values are kept once each (default equality and hash).
template <class Entry, class Segment, class BranchData>
class Tree {
 public:
  class INode {
   public:
    virtual ~INode() = default;
    virtual uint32_t branchesCount() const = 0;
    virtual uint32_t valuesCount() const = 0;
    // The node's own values, in insertion order; those of the branches below are not included.
    virtual const Support::HashSet<Entry>& allValues() const = 0;
    // Removes the value from this node and from its direct branches; deeper branches keep it.
    virtual void removeValue(const Entry& value) = 0;
    // The number of values in the node's whole subtree.
    virtual uint32_t nestedCount() const = 0;
  };

  class Branch;
  class Root;

  // The walk's actions. Data is the caller's, passed unchanged to every action; Result is what a
  // node's before-action gives its branches, its values and its after-action.
  template <class Data, class Result>
  using ActionBeforeRoot = std::function<Result(const Data& data, Root& root)>;
  template <class Data, class Result>
  using ActionAfterRoot = std::function<void(const Data& data, const Result& previousResult, Root& root)>;
  template <class Data, class Result>
  using ActionBeforeBranch =
      std::function<Result(const Segment& pathSegment, const Data& data, Branch& branch, const Result& previousResult)>;
  template <class Data, class Result>
  using ActionAfterBranch =
      std::function<void(const Segment& pathSegment, const Data& data, Branch& branch, const Result& previousResult)>;
  template <class Data, class Result>
  using ActionForValue = std::function<void(const Entry& value, const Data& data, const Result& branchResult)>;

  // Addition: one entry of a node's branches.
  using BranchPair = std::pair<Segment, std::shared_ptr<Branch>>;
  // Addition: the comparer type of create's orderValues.
  using Comparer = std::function<int32_t(const Entry& x, const Entry& y)>;

  class NodeBase : public INode {
   public:
    // The node's branches in creation order, each under its own segment.
    const std::vector<BranchPair>& branches() const { return branches_; }
    const Support::HashSet<Entry>& values() const { return values_; }

    uint32_t branchesCount() const override { return static_cast<uint32_t>(branches_.size()); }
    uint32_t valuesCount() const override { return static_cast<uint32_t>(values_.Count()); }
    const Support::HashSet<Entry>& allValues() const override { return values_; }
    void removeValue(const Entry& value) override {
      values_.Remove(value);
      for (const auto& [segment, branch] : branches_) branch->values_.Remove(value);
    }
    uint32_t nestedCount() const override {
      uint32_t count = valuesCount();
      for (const auto& [segment, branch] : branches_) count += branch->nestedCount();
      return count;
    }
    virtual bool isRoot() const = 0;

   protected:
    // The node's before-action, its branches in ascending segment order (stable, so equal segments
    // keep their creation order), its values, then its after-action; every action of the node gets
    // the Result of its before-action.
    template <class Data, class Result>
    void visit(const Data& data, const Segment& pathSegment, const ActionBeforeRoot<Data, Result>& actionBeforeRoot,
               const ActionAfterRoot<Data, Result>& actionAfterRoot,
               const ActionBeforeBranch<Data, Result>& actionBeforeBranch,
               const ActionAfterBranch<Data, Result>& actionAfterBranch,
               const ActionForValue<Data, Result>& actionForValue, const Result& previousResult) {
      Result result = isRoot() ? actionBeforeRoot(data, static_cast<Root&>(*this))
                               : actionBeforeBranch(pathSegment, data, static_cast<Branch&>(*this), previousResult);
      {
        typename Quillon::Services::Collections::ListPool<BranchPair>::Borrowed sorted;
        sorted->assign(branches_.begin(), branches_.end());
        std::ranges::stable_sort(*sorted, [](const BranchPair& a, const BranchPair& b) { return a.first < b.first; });
        for (const auto& [segment, branch] : *sorted)
          branch->visit(data, segment, actionBeforeRoot, actionAfterRoot, actionBeforeBranch, actionAfterBranch,
                        actionForValue, result);
      }
      for (const Entry& value : values_) actionForValue(value, data, result);
      if (isRoot())
        actionAfterRoot(data, result, static_cast<Root&>(*this));
      else
        actionAfterBranch(pathSegment, data, static_cast<Branch&>(*this), result);
    }

   private:
    friend class Tree;
    std::vector<BranchPair> branches_;
    Support::HashSet<Entry> values_;
  };

  class Branch final : public NodeBase {
   public:
    explicit Branch(BranchData data) : data_(std::move(data)) {}
    const BranchData& data() const { return data_; }
    bool isRoot() const override { return false; }

   private:
    BranchData data_;
  };

  class Root final : public NodeBase {
   public:
    bool isRoot() const override { return true; }

    // Walks the whole tree depth first (see NodeBase::visit), the root with defaultSegment as its
    // segment (no root action gets it) and Result{} as the previous result. Throws
    // ArgumentNullException, before any action runs, when an action is missing.
    template <class Result, class Data>
    void visit(const Data& data, const std::type_identity_t<ActionBeforeRoot<Data, Result>>& actionBeforeRoot,
               const std::type_identity_t<ActionAfterRoot<Data, Result>>& actionAfterRoot,
               const std::type_identity_t<ActionBeforeBranch<Data, Result>>& actionBeforeBranch,
               const std::type_identity_t<ActionAfterBranch<Data, Result>>& actionAfterBranch,
               const std::type_identity_t<ActionForValue<Data, Result>>& actionForValue,
               const Segment& defaultSegment) {
      RequirePresent(static_cast<bool>(actionBeforeRoot), "actionBeforeRoot");
      RequirePresent(static_cast<bool>(actionAfterRoot), "actionAfterRoot");
      RequirePresent(static_cast<bool>(actionBeforeBranch), "actionBeforeBranch");
      RequirePresent(static_cast<bool>(actionAfterBranch), "actionAfterBranch");
      RequirePresent(static_cast<bool>(actionForValue), "actionForValue");
      NodeBase::template visit<Data, Result>(data, defaultSegment, actionBeforeRoot, actionAfterRoot,
                                             actionBeforeBranch, actionAfterBranch, actionForValue, Result{});
    }

   private:
    static void RequirePresent(bool present, const char* name) {
      if (!present) throw Support::ArgumentNullException(name);
    }
  };

  // Places each value, in order, at the end of its path getPathSegments(value), creating the branches
  // it lacks: a new branch's data is createBranchData(value, the path up to and including it), called
  // once per branch, with the value that first needed it; that path is valid only during the call.
  // A value with an empty path lands in the root; a value already in its node is not added again.
  // orderValues is accepted for callers that pass one; values keep their insertion order.
  template <std::ranges::input_range R, class GetPathSegments, class CreateBranchData>
  static std::shared_ptr<Root> create(
      const R& values, GetPathSegments&& getPathSegments, CreateBranchData&& createBranchData,
      const Quillon::Services::Functional::Option<Comparer>& orderValues = Quillon::Services::Functional::None::_) {
    (void)orderValues;
    auto root = std::make_shared<Root>();
    for (const Entry& value : values) {
      typename Quillon::Services::Collections::ListPool<Segment>::Borrowed path;
      for (const auto& segment : std::invoke(getPathSegments, value)) path->push_back(segment);
      NodeBase* node = root.get();
      for (std::size_t i = 0; i < path->size(); ++i) {
        const Segment& segment = (*path)[i];
        BranchPair found;
        if (Exts::ListExtensions::TryFindObject(node->branches_, segment, SameSegment, found)) {
          node = found.second.get();
          continue;
        }
        auto branch = std::make_shared<Branch>(
            std::invoke(createBranchData, value, std::span<const Segment>(path->data(), i + 1)));
        node->branches_.emplace_back(segment, branch);
        node = branch.get();
      }
      node->values_.Add(value);
    }
    return root;
  }

 private:
  static bool SameSegment(const BranchPair& pair, const Segment& segment) {
    return Support::DefaultEq<Segment>::Equals(pair.first, segment);
  }
};
