// The rotation-only ray adjuster on matches made from cameras of known rotation.

#include "estimate.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using cv::detail::CameraParams;
using cv::detail::ImageFeatures;
using cv::detail::MatchesInfo;
using panostitch::BundleAdjusterRayIR;

// These tests project a grid of pixels from one camera of known rotation into another, so that
// each match is exact up to float rounding, and check what the ray adjuster makes of them.
// RayScene holds the true rotations, the keypoints and the n x n match table. A test takes a list
// of starting cameras from it, passes all three to estimate, which rewrites the cameras in place,
// and hands the cameras back to relativeError. Errors are measured between cameras, since matches
// say nothing about a turn common to all of them.
const cv::Size kImageSize(320, 240);
constexpr double kFocal = 400.0;

cv::Matx33d rotation(const cv::Vec3d &rvec)
{
    cv::Matx33d R;
    cv::Rodrigues(rvec, R);
    return R;
}

// Angle of the rotation that takes a to b.
double angleBetween(const cv::Matx33d &a, const cv::Matx33d &b)
{
    // The transpose of a rotation is its inverse, so equal inputs leave the identity and an angle
    // of 0. The length of the rotation vector is the angle in radians.
    cv::Vec3d rvec;
    cv::Rodrigues(a.t() * b, rvec);
    return cv::norm(rvec);
}

// Widens the 32-bit rotations of the cameras so that they can be multiplied and compared with the
// 64-bit true ones.
cv::Matx33d asMatx(const cv::Mat &R)
{
    cv::Mat R64;
    R.convertTo(R64, CV_64F);
    return cv::Matx33d(R64);
}

// Cameras of the true rotations with focal length kFocal; every pair (i, j) is matched by the
// grid points of camera i that camera j sees, all inliers, with the given confidence.
struct RayScene {
    std::vector<cv::Matx33d> truth;
    std::vector<ImageFeatures> features;
    std::vector<MatchesInfo> matches;

    // The confidences follow the order of the pairs with i < j, so there must be n(n-1)/2 of them.
    // For three cameras {2.0, 1.5, 2.0} gives 1.5 to the pair (0,2).
    RayScene(const std::vector<cv::Vec3d> &rvecs, const std::vector<double> &confidence)
    {
        const int n = int(rvecs.size());
        for (const cv::Vec3d &r : rvecs)
            truth.push_back(rotation(r));
        features.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            features[size_t(i)].img_idx = i;
            features[size_t(i)].img_size = kImageSize;
        }
        // Row i, column j of the table is entry i * n + j. With three cameras the pairs (0,1),
        // (0,2) and (1,2) are entries 1, 2 and 5, which the tests read directly; the diagonal
        // keeps its default values.
        matches.resize(size_t(n * n));
        const cv::Matx33d K(kFocal, 0, kImageSize.width / 2.0, 0, kFocal, kImageSize.height / 2.0, 0, 0, 1);
        size_t pair = 0;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j, ++pair) {
                MatchesInfo &m = matches[size_t(i * n + j)];
                // The grid has 11 rows (10 to 230) and 15 columns (10 to 318), so a pair gets at
                // most 165 matches.
                for (int gy = 10; gy < kImageSize.height; gy += 22) {
                    for (int gx = 10; gx < kImageSize.width; gx += 22) {
                        // K.inv() makes a viewing ray of the pixel, and the rotation takes it from
                        // camera i into the world. The transposed rotation of camera j brings it
                        // back into that camera; the centre pixel (160, 120) starts as the ray (0,
                        // 0, 1).
                        const cv::Vec3d world = truth[size_t(i)] * (K.inv() * cv::Vec3d(gx, gy, 1));
                        const cv::Vec3d q = K * (truth[size_t(j)].t() * world);
                        // A ray behind camera j would still give a pixel after the division, but a
                        // mirrored one, and a depth of 0 cannot be divided by.
                        if (q[2] <= 0)
                            continue;
                        const double x = q[0] / q[2];
                        const double y = q[1] / q[2];
                        if (x < 0 || y < 0 || x >= kImageSize.width || y >= kImageSize.height)
                            continue;
                        auto &k1 = features[size_t(i)].keypoints;
                        auto &k2 = features[size_t(j)].keypoints;
                        // Each pair appends its own keypoints, even where camera i already has the
                        // same grid point from an earlier pair. Both lists grow together here, so
                        // the last index of each names the two points just added, while the
                        // indices of earlier pairs stay valid.
                        k1.emplace_back(cv::Point2f(float(gx), float(gy)), 1.f);
                        k2.emplace_back(cv::Point2f(float(x), float(y)), 1.f);
                        m.matches.emplace_back(int(k1.size()) - 1, int(k2.size()) - 1, 0.f);
                    }
                }
                m.src_img_idx = i;
                m.dst_img_idx = j;
                m.inliers_mask.assign(m.matches.size(), 1);
                m.num_inliers = int(m.matches.size());
                m.confidence = confidence[pair];
                // The identity whatever the turn between the two cameras is. It is its own
                // inverse, so the reverse entry can keep it unchanged.
                m.H = cv::Mat::eye(3, 3, CV_64F);
                MatchesInfo &back = matches[size_t(j * n + i)];
                back = m;
                back.src_img_idx = j;
                back.dst_img_idx = i;
                // In the reverse entry queryIdx must point into the keypoints of camera j, now the
                // source. The match (5, 9) of (i, j) becomes (9, 5), and the inlier mask still
                // fits because the order of the matches is kept.
                for (cv::DMatch &d : back.matches)
                    std::swap(d.queryIdx, d.trainIdx);
            }
        }
    }

    // Cameras as the estimator hands them over: 32-bit rotations, principal point in the middle.
    std::vector<CameraParams> cameras(const std::vector<cv::Matx33d> &rotations, const std::vector<double> &focals) const
    {
        std::vector<CameraParams> out(rotations.size());
        for (size_t i = 0; i < out.size(); ++i) {
            out[i].focal = focals[i];
            out[i].ppx = kImageSize.width / 2.0;
            out[i].ppy = kImageSize.height / 2.0;
            // estimate refuses 64-bit rotations, so the narrowing is required; it costs an error
            // in the order of float rounding.
            cv::Mat(rotations[i]).convertTo(out[i].R, CV_32F);
        }
        return out;
    }

    std::vector<CameraParams> perturbed(double focal) const
    {
        std::vector<cv::Matx33d> start;
        // The disturbance grows with the index: about 0.018 radians for the first camera, 0.035
        // for the second and 0.053 for the third. The same turn for all would cancel in
        // relativeError and leave nothing to correct.
        for (size_t i = 0; i < truth.size(); ++i)
            start.push_back(rotation(cv::Vec3d(0.01, -0.012, 0.008) * double(i + 1)) * truth[i]);
        return cameras(start, std::vector<double>(truth.size(), focal));
    }

    // Largest error of the refined rotations between every two cameras.
    double relativeError(const std::vector<CameraParams> &refined) const
    {
        double worst = 0.0;
        for (size_t i = 0; i < truth.size(); ++i)
            for (size_t j = 0; j < truth.size(); ++j) {
                // A turn D in front of every rotation drops out here, because the transpose of D *
                // Ri times D * Rj is again Ri transposed times Rj. The adjuster may therefore put
                // its reference camera anywhere without adding to the error.
                const cv::Matx33d estimated = asMatx(refined[i].R).t() * asMatx(refined[j].R);
                worst = std::max(worst, angleBetween(estimated, truth[i].t() * truth[j]));
            }
        return worst;
    }
};

// The cameras turn by about 0.3 radians from one to the next. The view is about 0.76 radians wide,
// so the first and the last, 0.6 apart, still share a strip and have matches.
const std::vector<cv::Vec3d> kThreeCameras = {{0.01, 0.12, 0.0}, {0.03, 0.42, 0.01}, {0.0, 0.72, -0.02}};

TEST(BundleAdjusterRayIR, RecoversTheRelativeRotations)
{
    const RayScene scene(kThreeCameras, {2.0, 1.5, 2.0});
    std::vector<CameraParams> cameras = scene.perturbed(kFocal);
    // The start must be clearly wrong, or the small error after the adjustment would prove
    // nothing.
    ASSERT_GT(scene.relativeError(cameras), 0.01);

    BundleAdjusterRayIR adjuster;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, cameras));
    EXPECT_LT(scene.relativeError(cameras), 1e-4);
    // All three confidences lie above 1, so each pair is an edge, listed once with the smaller
    // index first.
    EXPECT_EQ(adjuster.edges(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(adjuster.totalNumMatches(), scene.matches[1].num_inliers + scene.matches[2].num_inliers
                                              + scene.matches[5].num_inliers);

    // The centre of the spanning tree (the camera with the most inliers to the others) keeps
    // the identity; intrinsics stay as they came.
    EXPECT_LT(angleBetween(asMatx(cameras[1].R), cv::Matx33d::eye()), 1e-6);
    for (const CameraParams &c : cameras) {
        // The rotations must come back in the type that estimate accepts. The intrinsics are
        // compared exactly because they have to pass through untouched, not merely be refined to
        // nearly the same values.
        EXPECT_EQ(c.R.type(), CV_32F);
        EXPECT_EQ(c.focal, kFocal);
        EXPECT_EQ(c.ppx, kImageSize.width / 2.0);
        EXPECT_EQ(c.ppy, kImageSize.height / 2.0);
    }
}

TEST(BundleAdjusterRayIR, ReferenceCameraAtTheIdentityStitches)
{
    // As the estimator hands a series over: the reference camera at the identity. Matches
    // without error from cameras at their true rotations: nothing moves, and the stitch goes on.
    const RayScene scene({{0.0, 0.0, 0.0}, {0.0, 0.3, 0.0}}, {2.0});
    // The start is the truth itself, so the limit of 1e-5 has only float rounding to cover.
    std::vector<CameraParams> cameras = scene.cameras(scene.truth, {kFocal, kFocal});

    BundleAdjusterRayIR adjuster;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, cameras));
    EXPECT_LT(scene.relativeError(cameras), 1e-5);
}

TEST(BundleAdjusterRayIR, ViewsThatDidNotTurnFailTheStitch)
{
    // Two views of one rotation: nothing moves, the cameras stay as they came.
    const RayScene scene({{0.0, 0.3, 0.0}, {0.0, 0.3, 0.0}}, {2.0});
    std::vector<CameraParams> cameras = scene.cameras(scene.truth, {kFocal, kFocal});
    // Copying CameraParams clones its matrices, so this list keeps the old rotations even if the
    // originals were written in place.
    const std::vector<CameraParams> before = cameras;

    BundleAdjusterRayIR adjuster;
    EXPECT_FALSE(adjuster.estimate(scene.features, scene.matches, cameras));
    for (size_t i = 0; i < cameras.size(); ++i) {
        // The largest difference of any element is 0 only when the matrices are equal element by
        // element; a refused adjustment may not leave even a rounding error behind.
        EXPECT_EQ(cv::norm(cameras[i].R, before[i].R, cv::NORM_INF), 0.0);
        EXPECT_EQ(cameras[i].focal, before[i].focal);
    }
}

TEST(BundleAdjusterRayIR, CamerasTurnedLessThanAHundredthFromTheReferenceFail)
{
    struct Case {
        const char *name;
        // Three numbers per camera, its rotation vector, one camera after the other.
        std::vector<double> params;
        int reference;
        bool usable;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit of 0.01 applies to the angle from the reference camera, not to the length of a
    // camera's own vector. Turns of 0.3 and 0.3099 are both large, but only 0.0099 apart, and are
    // refused; 0.3 and 0.32 are 0.02 apart and pass.
    const Case cases[] = {
        {"reference at the identity", {0.0, 0.0, 0.0, 0.0, 0.3, 0.0}, 0, true},
        {"0.0101 from the reference", {0.0, 0.0, 0.0, 0.0101, 0.0, 0.0}, 0, true},
        {"0.0101 about another axis", {0.0, 0.0, 0.0, 0.0, 0.0, -0.0101}, 0, true},
        {"0.0099 from the reference", {0.0, 0.0, 0.0, 0.0099, 0.0, 0.0}, 0, false},
        {"both turned together, 0.02 apart", {0.0, 0.3, 0.0, 0.0, 0.32, 0.0}, 1, true},
        {"both turned together, 0.0099 apart", {0.0, 0.3, 0.0, 0.0, 0.3099, 0.0}, 1, false},
        {"the same rotation", {0.2, 0.1, 0.0, 0.2, 0.1, 0.0}, 0, false},
        {"not a number", {0.2, nan, 0.0, 0.0, 0.3, 0.0}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The Mat is a column of six doubles over the vector's own memory, and 2 is the number of
        // cameras in it.
        EXPECT_EQ(panostitch::BundleAdjusterBaseIR::refinedParamsUsable(cv::Mat(c.params), 2, c.reference), c.usable);
    }
}

TEST(BundleAdjusterRayIR, ConfidenceOfExactlyOneIsNoEdge)
{
    // The pair (0,2) gets exactly 1.0, and an edge needs more than that. The cameras stay
    // connected through camera 1, so the adjustment still succeeds.
    const RayScene scene(kThreeCameras, {2.0, 1.0, 2.0});
    std::vector<CameraParams> cameras = scene.perturbed(kFocal);
    BundleAdjusterRayIR adjuster;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, cameras));
    EXPECT_EQ(adjuster.edges(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(adjuster.totalNumMatches(), scene.matches[1].num_inliers + scene.matches[5].num_inliers);
}

TEST(BundleAdjusterRayIR, LastCameraFocalServesEveryCamera)
{
    const RayScene scene(kThreeCameras, {2.0, 1.5, 2.0});

    // The last camera carries the true focal length: the others' are ignored, not averaged in.
    std::vector<CameraParams> cameras = scene.perturbed(kFocal);
    cameras[0].focal = 300.0;
    cameras[1].focal = 350.0;
    BundleAdjusterRayIR adjuster;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, cameras));
    EXPECT_LT(scene.relativeError(cameras), 1e-4);
    EXPECT_EQ(cameras[0].focal, 300.0);
    EXPECT_EQ(cameras[1].focal, 350.0);
    EXPECT_EQ(cameras[2].focal, kFocal);

    // The same focal lengths in the other order: the wrong one is used for all.
    std::vector<CameraParams> reversed = scene.perturbed(kFocal);
    // With 300 for 400 the rays spread too far: a pixel 160 from the centre lies about 0.49
    // radians off the axis where 0.38 is true. The rotations fitted to such rays are wrong,
    // although estimate itself reports success.
    reversed[0].focal = kFocal;
    reversed[1].focal = 350.0;
    reversed[2].focal = 300.0;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, reversed));
    EXPECT_GT(scene.relativeError(reversed), 0.01);
}

TEST(BundleAdjusterRayIR, RotationWithNegativeDeterminantIsNegated)
{
    const RayScene scene(kThreeCameras, {2.0, 1.5, 2.0});
    std::vector<cv::Matx33d> rotations = scene.truth;
    // Negating a 3 x 3 matrix changes the sign of its determinant, so this is no longer a
    // rotation. Negating it once more gives the true one back, which is why the small error below
    // can be reached.
    rotations[1] = rotations[1] * -1.0;
    ASSERT_LT(cv::determinant(rotations[1]), 0.0);
    std::vector<CameraParams> cameras = scene.cameras(rotations, {kFocal, kFocal, kFocal});

    BundleAdjusterRayIR adjuster;
    ASSERT_TRUE(adjuster.estimate(scene.features, scene.matches, cameras));
    EXPECT_LT(scene.relativeError(cameras), 1e-4);
}

TEST(BundleAdjusterRayIR, RefusesMasksAndRotationsOfTheWrongType)
{
    BundleAdjusterRayIR adjuster;
    const std::string maskRule = "mask.type() == CV_8U && mask.size() == Size(3, 3)";
    // The first mask has the right size but the wrong type, the second the right type but one row
    // too few, so each half of the rule has to refuse on its own.
    for (const cv::Mat &mask : {cv::Mat(cv::Mat::ones(3, 3, CV_32F)), cv::Mat(cv::Mat::ones(2, 3, CV_8U))}) {
        try {
            adjuster.setRefinementMask(mask);
            ADD_FAILURE() << "mask accepted";
        } catch (const cv::Exception &e) {
            // A failed OpenCV assertion quotes its expression in the message, so the wording and
            // spacing of the condition are fixed by this test.
            EXPECT_NE(std::string(e.what()).find(maskRule), std::string::npos) << e.what();
        }
    }

    const RayScene scene(kThreeCameras, {2.0, 1.5, 2.0});
    std::vector<CameraParams> cameras = scene.perturbed(kFocal);
    // One camera of the wrong type among valid ones is enough for the refusal.
    cameras[2].R.convertTo(cameras[2].R, CV_64F);
    try {
        adjuster.estimate(scene.features, scene.matches, cameras);
        ADD_FAILURE() << "64-bit rotation accepted";
    } catch (const cv::Exception &e) {
        EXPECT_NE(std::string(e.what()).find("rvec.type() == CV_32F"), std::string::npos) << e.what();
    }
}

} // namespace
