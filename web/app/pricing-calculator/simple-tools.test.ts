import { describe, expect, it } from "vitest";
import {
  calculateKitsetQty,
  calculateLogYield,
  calculatePricePerM2,
  calculateRollsPerCarton,
} from "./simple-tools";

describe("calculateKitsetQty", () => {
  it.each([
    ["", "", 0],
    ["50", "1000", 0.05],
    ["50", "0", 50],
    ["50", "", 50],
    ["1", "3", 0.3333],
    ["2", "3", 0.6667],
    ["1000", "50", 20],
  ])("%j / %j -> %s", (rollSize, logSize, result) => {
    expect(calculateKitsetQty({ rollSize, logSize })).toBe(result);
  });
});

describe("calculatePricePerM2", () => {
  it.each([
    ["", "", 0],
    ["8.52", "50", 170.4],
    ["8.52", "", 8520],
    ["7.68", "66", 116.36],
    ["10", "3", 3333.33],
  ])("%j over %j m -> %s", (price48mm, rollLength, result) => {
    expect(calculatePricePerM2({ price48mm, rollLength })).toBe(result);
  });
});

describe("calculateLogYield", () => {
  it.each([
    ["", "", "", 0],
    ["50", "1280", "11", 275],
    ["", "1280", "11", 14080],
    ["0.1", "0.3", "1", 2], // 0.3 / 0.1 is just below 3 in double precision
    ["12.8", "1280", "1", 100],
    ["48", "1260", "2.5", 65],
    ["50", "1280", "1.1", 27.500000000000004],
  ])("requested %j, log %j, logs %j -> %s", (requestedWidth, logWidth, logsAvailable, result) => {
    expect(calculateLogYield({ requestedWidth, logWidth, logsAvailable })).toBe(result);
  });
});

describe("calculateRollsPerCarton", () => {
  it.each([
    ["", "", "", 0],
    ["300", "40", "4", 28],
    ["300", "", "4", 1200],
    ["-300", "40", "4", -32], // floor goes towards minus infinity
  ])("box %j, roll %j, per layer %j -> %s", (boxHeight, rollWidth, rollsPerLayer, result) => {
    expect(calculateRollsPerCarton({ boxHeight, rollWidth, rollsPerLayer })).toBe(result);
  });
});
