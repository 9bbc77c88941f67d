import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it } from "vitest";

import { ClientRouter } from "./client-router";
import { RouterProvider } from "./context";
import { Link } from "./link";
import { Outlet } from "./outlet";
import { decodePayload } from "./payload";
import {
  BUILD,
  fakeEnvironment,
  homeRoute,
  payloadText,
  plain,
  testRoutes,
  type Replies,
} from "@/test/router-fixtures";

function Shell() {
  return (
    <>
      <Link href="/">Home</Link>
      <Link href="/other">Other</Link>
      <Link href="/missing">Missing</Link>
      <Outlet notFound={<p>not found</p>} />
    </>
  );
}

async function mount(replies: Replies) {
  const { env, fetch } = fakeEnvironment(replies);
  const Page = (await homeRoute.load()).default;
  // The document hands over its own route's payload, as a prerendered one does.
  const payload = decodePayload(payloadText("/"))!;
  const router = new ClientRouter({
    routes: testRoutes,
    build: BUILD,
    route: homeRoute,
    Page,
    payload,
    env,
  });
  const stop = router.start();
  const view = render(
    <RouterProvider router={router}>
      <Shell />
    </RouterProvider>,
  );
  return { router, env, fetch, view, stop };
}

beforeEach(() => window.history.replaceState(null, "", "/"));

describe("client navigation", () => {
  it("shows the new page from its payload, remounts pages and follows back and forward", async () => {
    const user = userEvent.setup();
    const { fetch, env, stop } = await mount({
      "/other.txt": () => plain(payloadText("/other")),
    });
    await user.click(screen.getByText("home 0"));
    expect(screen.getByText("home 1")).toBeInTheDocument();

    fireEvent.click(screen.getByRole("link", { name: "Other" }));
    expect(await screen.findByText("other 0")).toBeInTheDocument();
    expect(window.location.pathname).toBe("/other");
    expect(env.loadDocument).not.toHaveBeenCalled();
    const [url, init] = fetch.mock.calls[0];
    expect(new URL(url as string).pathname).toBe("/other.txt");
    expect(new URL(url as string).searchParams.get("_rsc")).toMatch(/^[0-9a-z]+$/);
    expect(init?.headers).toMatchObject({ "X-Quorvale-Payload": "1", "X-Quorvale-From": "%2F" });
    expect(init?.headers).not.toHaveProperty("X-Quorvale-Prefetch");

    // The home payload came with the document, so going back needs no request.
    act(() => window.history.back());
    expect(await screen.findByText("home 0")).toBeInTheDocument();
    expect(window.location.pathname).toBe("/");
    act(() => window.history.forward());
    expect(await screen.findByText("other 0")).toBeInTheDocument();
    expect(fetch).toHaveBeenCalledTimes(1);
    stop();
  });

  it("uses a prefetched payload without asking again", async () => {
    const user = userEvent.setup();
    const { router, fetch, stop } = await mount({
      "/other.txt": () => plain(payloadText("/other")),
    });
    router.prefetch("/other");
    router.prefetch("/other", { priority: true });
    await waitFor(() => expect(fetch).toHaveBeenCalledTimes(1));
    expect(fetch.mock.calls[0][1]?.headers).toMatchObject({ "X-Quorvale-Prefetch": "1" });

    await user.click(screen.getByRole("link", { name: "Other" }));
    expect(await screen.findByText("other 0")).toBeInTheDocument();
    expect(fetch).toHaveBeenCalledTimes(1);
    stop();
  });

  it.each<[string, Replies, string, boolean]>([
    [
      "a miss answered with the home document",
      {
        "/missing.txt": () =>
          new Response("<!DOCTYPE html>", { headers: { "Content-Type": "text/html" } }),
      },
      "/missing",
      false,
    ],
    [
      "a status outside 2xx",
      { "/other.txt": () => plain(payloadText("/other"), 500) },
      "/other",
      false,
    ],
    [
      "a payload of another build",
      { "/other.txt": () => plain(payloadText("/other", "build-2")) },
      "/other",
      false,
    ],
    [
      "a payload naming no route of this build",
      { "/other.txt": () => plain(payloadText("/gone")) },
      "/other",
      false,
    ],
    ["a request that fails", {}, "/other", true],
  ])("loads the whole document after %s", async (_, replies, target, logged) => {
    const user = userEvent.setup();
    const { env, stop } = await mount(replies);
    await user.click(
      screen.getByRole("link", { name: target === "/missing" ? "Missing" : "Other" }),
    );
    await waitFor(() =>
      expect(env.loadDocument).toHaveBeenCalledWith(`http://localhost:3000${target}`, false),
    );
    expect(screen.getByText("home 0")).toBeInTheDocument();
    expect(window.location.pathname).toBe("/");
    if (logged) {
      expect(env.logError).toHaveBeenCalledWith(
        expect.stringContaining(`http://localhost:3000${target}`),
        expect.anything(),
      );
    } else {
      expect(env.logError).not.toHaveBeenCalled();
    }
    stop();
  });

  it("shows only the last of two quick navigations", async () => {
    let answer: (reply: Response) => void = () => {};
    const { router, env, stop } = await mount({
      "/other.txt": () => new Promise<Response>((resolve) => (answer = resolve)),
    });
    const first = router.navigate("/other");
    await act(async () => {
      await router.navigate("/");
      answer(plain(payloadText("/other")));
      await first;
    });
    expect(screen.getByText("home 0")).toBeInTheDocument();
    expect(screen.queryByText("other 0")).toBeNull();
    expect(window.location.pathname).toBe("/");
    expect(env.loadDocument).not.toHaveBeenCalled();
    stop();
  });
});
