/*
 * Turns equally sized 8-bit images, with up to two sets of 16-bit planes, into one panorama per
 * set. stitch runs four stages in order and stops at the first nonzero status: copying the input,
 * matching, camera estimation and composing. The stages hand data on through members, so their
 * order is fixed, and index i must mean the same image in the image, plane, feature and camera
 * vectors. Cameras are held in pixels of the registration scale; composing rescales them for the
 * seam images and again for full size. Composing releases the seam images, so matching has to run
 * before it can be repeated.
 */
#include "stitcher_ir.h"

#include "pair_list.h"
#include "stage_clock.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace panostitch {

using cv::detail::CameraParams;
using cv::detail::ImageFeatures;
using cv::detail::MatchesInfo;

namespace {

// Minimum L1 norm of the inverse homography of a kept pair: a pure shift (tx, ty) has
// 3 + |tx| + |ty|, so pairs shifted by less than 97 pixels in all are dropped.
constexpr double kMinInverseHomographyL1 = 100.0;

// 16-bit plane to 3-channel signed 16-bit working values.
cv::Mat workingPlane(const int16_t *samples, int width, int height)
{
    // The Mat borrows the caller's buffer and is only read; the add below writes into a new
    // matrix.
    const cv::Mat plane(height, width, CV_16S, const_cast<int16_t *>(samples));
    cv::Mat shifted, unsignedPlane, bgr, working;
    // Both steps saturate: sample 30000 becomes 32767 instead of 38192, and -10000 gives -1808,
    // which the unsigned conversion turns into 0. The detour through CV_16U is needed because
    // cvtColor takes no signed 16-bit input.
    cv::add(plane, cv::Scalar::all(8192), shifted, cv::noArray(), CV_16S);
    shifted.convertTo(unsignedPlane, CV_16U);
    cv::cvtColor(unsignedPlane, bgr, cv::COLOR_GRAY2BGR);
    // Values are at most 32767 here, so the signed type holds them all; the multi-band blender
    // takes signed 16-bit input with three channels.
    bgr.convertTo(working, CV_16S);
    return working;
}

// 3-channel working plane to one channel of unsigned 16-bit working values.
cv::Mat singleChannelWorking(const cv::Mat &plane)
{
    cv::Mat unsignedPlane, gray;
    // Blending can undershoot below 0, and the unsigned conversion clamps that to 0. The three
    // channels began as copies of one plane and the gray weights add up to 1, so the weighted sum
    // gives the common value back.
    plane.convertTo(unsignedPlane, CV_16U);
    cv::cvtColor(unsignedPlane, gray, cv::COLOR_BGR2GRAY);
    return gray;
}

// Reduces items to the listed positions, in the order of indices: {a, b, c, d} with {0, 1, 3}
// becomes {a, b, d}. Each index must lie within items.
template <typename T>
void keepIndices(std::vector<T> &items, const std::vector<int> &indices)
{
    std::vector<T> kept;
    kept.reserve(indices.size());
    for (int index : indices)
        kept.push_back(items[size_t(index)]);
    items.swap(kept);
}

// The result is a new matrix, so a caller may scale it in place without changing the camera. K()
// is double precision, while the warpers require CV_32F.
cv::Mat intrinsics32f(const CameraParams &camera)
{
    cv::Mat K;
    camera.K().convertTo(K, CV_32F);
    return K;
}

} // namespace

// The estimator's false makes it derive the focal lengths from the homographies. Each set has its
// own blender because a blender accumulates its input from prepare to blend, and composePanorama
// feeds the three in turn.
StitcherIR::StitcherIR(int pairMode)
    : pair_mode_(pairMode),
      features_finder_(cv::ORB::create(500, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20)),
      features_matcher_(cv::makePtr<cv::detail::BestOf2NearestMatcher>(false, 0.3f, 6, 6)),
      estimator_(cv::makePtr<cv::detail::HomographyBasedEstimator>(false)),
      warper_(cv::makePtr<cv::SphericalWarper>()),
      seam_finder_(cv::makePtr<cv::detail::GraphCutSeamFinder>(cv::detail::GraphCutSeamFinderBase::COST_COLOR,
                                                                10000.0f, 1000.0f)),
      blender_(cv::makePtr<cv::detail::MultiBandBlender>(false, 5, CV_32F)),
      blender_a_(cv::makePtr<cv::detail::MultiBandBlender>(false, 5, CV_32F)),
      blender_b_(cv::makePtr<cv::detail::MultiBandBlender>(false, 5, CV_32F))
{
    // The filtering setter belongs to the concrete class, so it has to be called before the object
    // is stored through the base pointer. Gains are computed per 32 x 32 block and smoothed twice.
    auto compensator = cv::makePtr<cv::detail::BlocksGainCompensator>(32, 32, 1);
    compensator->setNrGainsFilteringIterations(2);
    exposure_comp_ = compensator;
}

int StitcherIR::stitch(const uint8_t *images, const int16_t *planesA, const int16_t *planesB, int width,
                       int height, int imageCount, cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB, bool composeA,
                       bool composeB)
{
    // Must precede setImages, which reads these flags to decide whether a plane set is copied at
    // all.
    compose_a_ = composeA;
    compose_b_ = composeB;
    int status = setImages(images, planesA, planesB, width, height, imageCount);
    // Status 1 from matchImages comes with the outputs already filled from a single image; 2 and 3
    // leave them as the caller passed them.
    if (status == 0)
        status = matchImages(pano, panoA, panoB);
    if (status == 0)
        status = estimateCameraParams();
    if (status == 0)
        status = composePanorama(pano, panoA, panoB);
    return status;
}

// Expects the samples of a set back to back without row padding: at 640 x 480, image 2 starts at
// element 2 * 307200 = 614400.
int StitcherIR::setImages(const uint8_t *images, const int16_t *planesA, const int16_t *planesB, int width,
                          int height, int imageCount)
{
    const size_t area = size_t(width) * size_t(height);
    imgs_.clear();
    planes_a_.clear();
    planes_b_.clear();
    for (int k = 0; k < imageCount; ++k) {
        const cv::Mat gray(height, width, CV_8U, const_cast<uint8_t *>(images + size_t(k) * area));
        cv::Mat bgr;
        // Besides giving the later stages three channels, this makes a copy, so the caller's
        // buffer is not referenced afterwards.
        cv::cvtColor(gray, bgr, cv::COLOR_GRAY2BGR);
        imgs_.push_back(bgr);
    }
    // The flag is part of the loop condition, so planesA is not touched when the set is not
    // composed.
    for (int k = 0; compose_a_ && k < imageCount; ++k)
        planes_a_.push_back(workingPlane(planesA + size_t(k) * area, width, height));
    for (int k = 0; compose_b_ && k < imageCount; ++k)
        planes_b_.push_back(workingPlane(planesB + size_t(k) * area, width, height));
    return 0;
}

// Needs at least one image in imgs_. After grouping, front() is the first kept image, which need
// not be the first of the input.
void StitcherIR::singleImageResult(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB) const
{
    pano = imgs_.front().clone();
    if (compose_b_)
        panoB = singleChannelWorking(planes_b_.front());
    if (compose_a_)
        panoA = singleChannelWorking(planes_a_.front());
}

int StitcherIR::matchImages(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB)
{
    std::cout << "### matchImages...\n";
    const StageClock total;
    if (imgs_.size() < 2) {
        singleImageResult(pano, panoA, panoB);
        std::cout << "Need more images";
        return 1;
    }

    work_scale_ = 1;
    seam_scale_ = 1;
    seam_work_aspect_ = 1;
    const size_t count = imgs_.size();
    features_.resize(count);
    seam_est_imgs_.resize(count);
    full_img_sizes_.resize(count);
    StageClock clock;

    std::vector<cv::Mat> feature_imgs(count);
    for (size_t i = 0; i < count; ++i) {
        full_img_sizes_[i] = imgs_[i].size();
        const double area = double(full_img_sizes_[i].area());
        // Image 0 sets one scale for all, so focal lengths are comparable between cameras. 2000 x
        // 1500 pixels give sqrt(0.6e6 / 3e6) = 0.447; images of 0.6 megapixels or less stay at 1,
        // never enlarged.
        if (i == 0)
            work_scale_ = std::min(1.0, std::sqrt(registr_resol_ * 1e6 / area));
        cv::resize(imgs_[i], feature_imgs[i], cv::Size(), work_scale_, work_scale_, cv::INTER_LINEAR_EXACT);
        if (i == 0) {
            // For the same 2000 x 1500 image this is 0.183, and the aspect 0.183 / 0.447 = 0.408
            // is the factor that takes registration pixels to seam pixels.
            seam_scale_ = std::min(1.0, std::sqrt(seam_est_resol_ * 1e6 / area));
            seam_work_aspect_ = seam_scale_ / work_scale_;
        }
        features_[i].img_idx = int(i);
        cv::resize(imgs_[i], seam_est_imgs_[i], cv::Size(), seam_scale_, seam_scale_, cv::INTER_LINEAR_EXACT);
    }
    cv::detail::computeImageFeatures(features_finder_, feature_imgs, features_);
    feature_imgs.clear();
    clock.print("Finding features, time: ");

    clock.restart();
    match(features_, pairwise_matches_, matching_mask_);
    features_matcher_->collectGarbage();
    clock.print("Pairwise matching time: ");

    // Links images whose match confidence reaches the threshold and cuts features_ and
    // pairwise_matches_ down to the largest linked group in place. The other per-image vectors
    // need the same cut below, or index i would pair an image with another image's camera.
    indices_ = cv::detail::leaveBiggestComponent(features_, pairwise_matches_, float(conf_thresh_));
    keepIndices(imgs_, indices_);
    keepIndices(seam_est_imgs_, indices_);
    keepIndices(full_img_sizes_, indices_);
    if (compose_a_)
        keepIndices(planes_a_, indices_);
    if (compose_b_)
        keepIndices(planes_b_, indices_);
    total.print("### matchImages time: ");

    // Grouping can leave one image even from a long input, when no pair is confident enough.
    if (imgs_.size() < 2) {
        singleImageResult(pano, panoA, panoB);
        std::cout << "Need more images";
        return 1;
    }
    return 0;
}

void StitcherIR::match(const std::vector<ImageFeatures> &features, std::vector<MatchesInfo> &pairwise_matches,
                       const cv::UMat &mask)
{
    const int num_images = int(features.size());
    CV_Assert(mask.empty() || (mask.type() == CV_8U && mask.cols == num_images && mask.rows));

    std::vector<int> keypointCounts;
    for (const ImageFeatures &f : features)
        keypointCounts.push_back(int(f.keypoints.size()));
    // Stays empty when there is no mask. Otherwise cell i * n + j holds the entry for pair (i, j),
    // for instance 6 for pair (1, 2) of 4 images; rows that a shorter mask lacks stay 0.
    std::vector<unsigned char> allowed;
    if (!mask.empty()) {
        const cv::Mat rows = mask.getMat(cv::ACCESS_READ);
        allowed.assign(size_t(num_images) * size_t(num_images), 0);
        for (int i = 0; i < std::min(rows.rows, num_images); ++i)
            for (int j = 0; j < num_images; ++j)
                allowed[size_t(i) * size_t(num_images) + size_t(j)] = rows.at<uchar>(i, j);
    }
    const std::vector<ImagePair> pairs = listPairs(pair_mode_, keypointCounts, allowed);

    // Clearing first replaces records of an earlier run with default ones; resize alone would keep
    // them.
    pairwise_matches.clear();
    pairwise_matches.resize(size_t(num_images) * size_t(num_images));
    matchPairs(features, pairs, pairwise_matches);
}

void StitcherIR::matchPairs(const std::vector<ImageFeatures> &features, const std::vector<ImagePair> &pairs,
                            std::vector<MatchesInfo> &pairwise_matches)
{
    const size_t num_images = features.size();
    const uint64_t state = cv::theRNG().state;
    for (size_t k = 0; k < pairs.size(); ++k) {
        // Each pair starts from a state that depends only on its place in the list, not on how
        // many random numbers the pairs before it drew.
        cv::theRNG() = cv::RNG(state + k);
        const size_t i = size_t(pairs[k].first);
        const size_t j = size_t(pairs[k].second);
        // The matcher compares the two nearest neighbours of a keypoint, so it needs two on both
        // sides. A skipped pair keeps its default record with confidence 0.
        if (features[i].keypoints.size() < 2 || features[j].keypoints.size() < 2)
            continue;

        MatchesInfo &forward = pairwise_matches[i * num_images + j];
        (*features_matcher_)(features[i], features[j], forward);
        // The empty test must come first, since an empty matrix cannot be inverted. A shift of
        // (20, 5) gives 3 + 25 = 28 and is dropped, (90, 10) gives 103 and stays. A singular H
        // inverts to all zeros and is dropped too.
        if (forward.H.empty() || cv::norm(forward.H.inv(), cv::NORM_L1) < kMinInverseHomographyL1) {
            // Record 0 is image 0 against itself, which stays at its default as long as no listed
            // pair is (0, 0), so copying it erases the rejected match.
            forward = pairwise_matches[0];
            continue;
        }
        forward.src_img_idx = int(i);
        forward.dst_img_idx = int(j);

        MatchesInfo &backward = pairwise_matches[j * num_images + i];
        // The mirrored record lets the pair be read from either image. The matches keep their
        // order, so the copied inlier mask still fits; only the roles of query and train swap, and
        // H is inverted to map j to i.
        backward = forward;
        backward.src_img_idx = int(j);
        backward.dst_img_idx = int(i);
        backward.H = forward.H.inv();
        for (cv::DMatch &m : backward.matches)
            std::swap(m.queryIdx, m.trainIdx);
    }
}

int StitcherIR::estimateCameraParams()
{
    std::cout << "### estimateCameraParams...\n";
    const StageClock total;
    StageClock clock;
    if (!(*estimator_)(features_, pairwise_matches_, cameras_))
        return 2;
    clock.print("estimateCameraK time: ");

    // The estimator delivers double precision rotations, but wave correction and the warpers work
    // on CV_32F.
    for (CameraParams &camera : cameras_) {
        cv::Mat R;
        camera.R.convertTo(R, CV_32F);
        camera.R = R;
    }

    clock.restart();
    bundle_adjuster_.setConfThresh(conf_thresh_);
    if (!bundle_adjuster_.estimate(features_, pairwise_matches_, cameras_))
        return 3;
    clock.print("bundle_adjuster time: ");

    clock.restart();
    // The median keeps one badly estimated focal length from setting the panorama's scale: 500,
    // 520, 560, 900 give (520 + 560) / 2 = 540. It needs a nonempty list, which the two-image
    // minimum of matchImages provides.
    std::vector<float> focals;
    for (const CameraParams &camera : cameras_)
        focals.push_back(float(camera.focal));
    std::sort(focals.begin(), focals.end());
    const size_t middle = focals.size() / 2;
    warped_image_scale_ = (focals.size() % 2 == 1) ? focals[middle] : (focals[middle - 1] + focals[middle]) * 0.5f;

    if (do_wave_correct_) {
        std::vector<cv::Mat> rotations;
        // waveCorrect rewrites the rotations it is given, so it works on clones that are then
        // stored back.
        for (const CameraParams &camera : cameras_)
            rotations.push_back(camera.R.clone());
        cv::detail::waveCorrect(rotations, wave_correct_kind_);
        for (size_t i = 0; i < cameras_.size(); ++i)
            cameras_[i].R = rotations[i];
    }
    clock.print("estimateCameraR time: ");
    total.print("### estimateCameraParams time: ");
    return 0;
}

int StitcherIR::composePanorama(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB)
{
    std::cout << "#### composePanorama... \n";
    const StageClock total;
    const size_t count = imgs_.size();

    // Seams and exposure at the seam-estimation scale.
    StageClock clock;
    std::vector<cv::Point> corners(count);
    std::vector<cv::Size> sizes(count);
    std::vector<cv::UMat> masks_warped(count);
    std::vector<cv::UMat> images_warped(count);
    {
        const float seamAspect = float(seam_work_aspect_);
        // The sphere's radius and the intrinsics must shrink by the same factor. With an aspect of
        // 0.408 a focal length of 1000 becomes 408; the 1 in the corner of K stays.
        cv::Ptr<cv::detail::RotationWarper> w = warper_->create(float(warped_image_scale_ * seam_work_aspect_));
        for (size_t i = 0; i < count; ++i) {
            const cv::Mat mask(seam_est_imgs_[i].size(), CV_8U, cv::Scalar::all(255));
            cv::Mat_<float> K = intrinsics32f(cameras_[i]);
            K(0, 0) *= seamAspect;
            K(0, 2) *= seamAspect;
            K(1, 1) *= seamAspect;
            K(1, 2) *= seamAspect;
            corners[i] = w->warp(seam_est_imgs_[i], K, cameras_[i].R, interp_flags_, cv::BORDER_REFLECT,
                                 images_warped[i]);
            sizes[i] = images_warped[i].size();
            // Nearest-neighbour sampling with a constant border keeps the mask at 0 or 255, while
            // the reflected border of the image keeps black from bleeding into its edge.
            w->warp(mask, K, cameras_[i].R, cv::INTER_NEAREST, cv::BORDER_CONSTANT, masks_warped[i]);
        }
    }
    // Gains come from the overlaps at this scale. They are applied before the seam search so that
    // brightness differences do not steer the cut, and used again at full size below.
    exposure_comp_->feed(corners, images_warped, masks_warped);
    for (size_t i = 0; i < count; ++i)
        exposure_comp_->apply(int(i), corners[i], images_warped[i], masks_warped[i]);
    clock.print("exposure time: ");

    clock.restart();
    {
        std::vector<cv::UMat> images_warped_f(count);
        for (size_t i = 0; i < count; ++i)
            images_warped[i].convertTo(images_warped_f[i], CV_32F);
        // Takes float images and narrows masks_warped in place to each image's side of the seams.
        // It must run before corners is overwritten with full-size positions.
        seam_finder_->find(images_warped_f, corners, masks_warped);
    }
    seam_est_imgs_.clear();
    images_warped.clear();
    clock.print("Find seams time: ");

    // Full resolution.
    clock.restart();
    // Composing is done at full size, so the factor is the inverse of the registration scale: 1 /
    // 0.447 = 2.24. The cameras are copied to leave cameras_ at registration scale.
    const double compose_work_aspect = 1.0 / work_scale_;
    std::vector<CameraParams> cameras = cameras_;
    for (CameraParams &camera : cameras) {
        camera.focal *= compose_work_aspect;
        camera.ppx *= compose_work_aspect;
        camera.ppy *= compose_work_aspect;
    }
    cv::Ptr<cv::detail::RotationWarper> w = warper_->create(float(warped_image_scale_ * compose_work_aspect));
    for (size_t i = 0; i < count; ++i) {
        // The blenders need the place and size of all images before the first feed, so they are
        // computed ahead of the warping.
        const cv::Rect roi = w->warpRoi(full_img_sizes_[i], intrinsics32f(cameras[i]), cameras[i].R);
        corners[i] = roi.tl();
        sizes[i] = roi.size();
    }
    clock.print("scale time: ");

    clock.restart();
    const cv::Mat K = intrinsics32f(cameras.front());
    blender_->prepare(corners, sizes);
    if (compose_a_)
        blender_a_->prepare(corners, sizes);
    if (compose_b_)
        blender_b_->prepare(corners, sizes);
    for (size_t i = 0; i < count; ++i) {
        const cv::Mat &R = cameras[i].R;
        cv::Mat img_warped, plane_a_warped, plane_b_warped, mask_warped;
        w->warp(imgs_[i], K, R, interp_flags_, cv::BORDER_REFLECT, img_warped);
        if (compose_a_)
            w->warp(planes_a_[i], K, R, interp_flags_, cv::BORDER_REFLECT, plane_a_warped);
        if (compose_b_)
            w->warp(planes_b_[i], K, R, interp_flags_, cv::BORDER_REFLECT, plane_b_warped);
        const cv::Mat mask(imgs_[i].size(), CV_8U, cv::Scalar::all(255));
        w->warp(mask, K, R, cv::INTER_NEAREST, cv::BORDER_CONSTANT, mask_warped);

        // Only the images get the exposure gains; the planes are blended without them, so that a
        // brightness correction does not scale their values.
        exposure_comp_->apply(int(i), corners[i], img_warped, mask_warped);
        cv::Mat img_warped_s;
        img_warped.convertTo(img_warped_s, CV_16S);

        cv::Mat dilated_mask, seam_mask;
        // The seam mask is grown by one small-scale pixel so that neighbours overlap along the
        // seam, then enlarged. Linear enlargement leaves values between 0 and 255 at its edge,
        // which act as blend weights; the AND removes what the full-size warp does not cover.
        cv::dilate(masks_warped[i], dilated_mask, cv::Mat());
        cv::resize(dilated_mask, seam_mask, mask_warped.size(), 0, 0, cv::INTER_LINEAR_EXACT);
        mask_warped = seam_mask & mask_warped;

        // The same mask and corner go to all three blenders, which keeps the panoramas aligned
        // pixel for pixel.
        blender_->feed(img_warped_s, mask_warped, corners[i]);
        if (compose_a_)
            blender_a_->feed(plane_a_warped, mask_warped, corners[i]);
        if (compose_b_)
            blender_b_->feed(plane_b_warped, mask_warped, corners[i]);
    }
    clock.print("Compositing time: ");

    clock.restart();
    cv::Mat result;
    blender_->blend(result, result_mask_);
    // Saturates the blender's signed result: -3 becomes 0 and 260 becomes 255.
    result.convertTo(pano, CV_8U);
    clock.print("blend time: ");

    if (compose_a_) {
        cv::Mat result_a;
        blender_a_->blend(result_a, result_mask_a_);
        // Pixels without any coverage come out of the blender as 0 and stay 0 here. The offset of
        // 8192 is still included.
        panoA = singleChannelWorking(result_a);
    }
    if (compose_b_) {
        cv::Mat result_b;
        blender_b_->blend(result_b, result_mask_b_);
        panoB = singleChannelWorking(result_b);
    }
    total.print("#### composePanorama time: ");
    return 0;
}

} // namespace panostitch
