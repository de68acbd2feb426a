#pragma once
// The benchmarks come in pairs, "<figure>/ours" and "<figure>/baseline", registered in the order
// the figures are to be read. RunBenchmarksWithRatios runs them as Google Benchmark's own main
// would, then prints each figure's time per item beside its baseline's, and their ratio, from the
// same run (the medians when the run has repetitions, which --benchmark_enable_random_interleaving
// spreads over the run so that a change of load on the machine falls on both sides alike).

int RunBenchmarksWithRatios(int argc, char** argv);
