#pragma once

// Registers the pictures of the task and ledger page under ":/image/task/".
// Safe to call more than once.
void initTaskAccountPictures();
