/*
 * Builds trees from values with paths and checks where the values land, in which order a walk runs
 * its actions and how far a removal reaches. Build and Walk turn the callbacks into lists of text
 * that are compared as a whole, so the order counts as much as the content. The data of a branch
 * is its joined path, which lets a line of the trace name the node it belongs to. The last test
 * uses optional segments to check how absent ones compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Tree.hpp"
#include "External/Services/Utils/Runtime/TreeFactory.hpp"
#include "engine/context/ScopedContext.hpp"
#include "support/Exceptions.hpp"

namespace {

// A value: a name and its path ("x/y", or "" for none).
using File = std::pair<std::string, std::string>;
using FileTree = Tree<File, std::string, std::string>;

// Puts a slash before each segment: "x" and "y" give "/x/y", and an empty path gives an empty
// text, which cannot be mistaken for a branch.
std::string Joined(std::span<const std::string> path) {
  std::string text;
  for (const std::string& segment : path) text += "/" + segment;
  return text;
}

std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> segments;
  for (size_t start = 0; start < path.size();) {
    // After the last slash find returns npos, which min cuts down to the size. The next start then
    // lies past the end and stops the loop. For "x/y" the pieces are [0, 1) and [2, 3); an empty
    // path gives no segments, which places the value in the root.
    size_t end = std::min(path.find('/', start), path.size());
    segments.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

class TreeTest : public testing::Test {
 protected:
  // Builds the tree with createBranchData recording its calls and naming each branch by its path.
  std::shared_ptr<FileTree::Root> Build(const std::vector<File>& files) {
    return TreeFactory::create(
        files, [](const File& file) { return Segments(file.second); },
        [this](const File& file, std::span<const std::string> path) {
          // Names the value whose path needed the new branch, not each value that ends up in it.
          created.push_back(file.first + " " + Joined(path));
          return Joined(path);
        });
  }

  // Every action of a walk, each with the Result it got; a node's Result is its own name.
  std::vector<std::string> Walk(FileTree::Root& root) {
    std::vector<std::string> trace;
    root.visit<std::string>(
        std::string("d"),
        [&](const std::string& data, FileTree::Root&) {
          trace.push_back("before root " + data);
          return std::string("root");
        },
        [&](const std::string&, const std::string& result, FileTree::Root&) { trace.push_back("after " + result); },
        [&](const std::string& segment, const std::string&, FileTree::Branch& branch, const std::string& previous) {
          trace.push_back("before " + segment + " in " + previous);
          // The returned text becomes the Result for this branch's values and its after action,
          // and arrives as previous in the branches below it.
          return branch.data();
        },
        [&](const std::string& segment, const std::string&, FileTree::Branch&, const std::string& result) {
          trace.push_back("after " + segment + " " + result);
        },
        [&](const File& value, const std::string&, const std::string& result) {
          trace.push_back(value.first + " in " + result);
        },
        std::string("unused"));
    return trace;
  }

  Engine::ScopedContext context_;
  // One entry for each branch made, in order of creation. Build does not clear it, so a second
  // Build in the same test would add to it.
  std::vector<std::string> created;
};

TEST_F(TreeTest, ValuesLandWhereTheirPathsEndAndBranchesAreMadeOnce) {
  File a{"a", "x/y"}, b{"b", "x"}, c{"c", ""};
  // The second a adds neither a value nor a branch, so the nested count is 3: c in the root, b in
  // x and a in x/y.
  auto root = Build({a, b, c, a});
  EXPECT_EQ(3u, root->nestedCount());
  EXPECT_EQ(1u, root->valuesCount());
  EXPECT_EQ(1u, root->branchesCount());
  EXPECT_TRUE(root->allValues().Contains(c));
  // Both branches carry the name of a, because its path is followed first; b then finds /x in
  // place.
  EXPECT_EQ((std::vector<std::string>{"a /x", "a /x/y"}), created);

  const auto& x = root->branches().front();
  EXPECT_EQ("x", x.first);
  EXPECT_EQ("/x", x.second->data());
  EXPECT_FALSE(x.second->isRoot());
  EXPECT_EQ(2u, x.second->nestedCount());
  EXPECT_TRUE(x.second->allValues().Contains(b));
  const auto& y = x.second->branches().front().second;
  EXPECT_EQ(1u, y->valuesCount()) << "a twice is stored once";
  EXPECT_TRUE(y->allValues().Contains(a));
}

TEST_F(TreeTest, AWalkVisitsBranchesInSegmentOrderBeforeTheNodesOwnValues) {
  // The branch z is added before a but walked after it, so the order comes from the segments and
  // not from insertion. Inside a, the branch k comes before the value v4.
  auto root = Build({{"v1", "z"}, {"v2", "a/k"}, {"v3", ""}, {"v4", "a"}});
  EXPECT_EQ((std::vector<std::string>{"before root d", "before a in root", "before k in /a", "v2 in /a/k",
                                      "after k /a/k", "v4 in /a", "after a /a", "before z in root", "v1 in /z",
                                      "after z /z", "v3 in root", "after root"}),
            Walk(*root));
}

TEST_F(TreeTest, RemovingAValueReachesTheNodeAndItsDirectBranchesOnly) {
  File own{"a", ""}, child{"b", "x"}, grandchild{"c", "x/y"};
  auto root = Build({own, child, grandchild});
  root->removeValue(grandchild);
  EXPECT_EQ(3u, root->nestedCount()) << "two levels down is out of reach";
  root->removeValue(child);
  root->removeValue(own);
  // The value left is c in x/y. It counts as nested in the root, but is not among the root's own
  // values.
  EXPECT_EQ(1u, root->nestedCount());
  EXPECT_EQ(0u, root->valuesCount());
}

TEST_F(TreeTest, AWalkWithAMissingActionFailsBeforeAnyActionRuns) {
  auto root = Build({{"v", "x"}});
  bool ran = false;
  // The nullptr takes the place of the action before a branch, whose turn would come after the
  // root's. That ran stays false shows that all actions are checked before the first one is
  // called.
  EXPECT_THROW(root->visit<int>(
                   0,
                   [&](const int&, FileTree::Root&) {
                     ran = true;
                     return 0;
                   },
                   [](const int&, const int&, FileTree::Root&) {}, nullptr,
                   [](const std::string&, const int&, FileTree::Branch&, const int&) {},
                   [](const File&, const int&, const int&) {}, std::string()),
               Support::ArgumentNullException);
  EXPECT_FALSE(ran);
}

TEST_F(TreeTest, AbsentSegmentsAreEqual) {
  using OptionalTree = Tree<int, std::optional<std::string>, int>;
  int branches = 0;
  // Both values have the path made of one nullopt. If two absent segments were unequal, each value
  // would get its own branch and the counter would reach 2.
  auto root = OptionalTree::create(
      std::vector<int>{1, 2}, [](int) { return std::vector<std::optional<std::string>>{std::nullopt}; },
      [&](int, std::span<const std::optional<std::string>>) { return ++branches; });
  EXPECT_EQ(1, branches);
  EXPECT_EQ(2u, root->branches().front().second->valuesCount());
}

}  // namespace
