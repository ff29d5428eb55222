// Keeps every file of the game, so that a second visit starts without the network. The list
// and the cache's name are written by the build; a new build replaces the old copy.
"use strict";
const CACHE = "@CACHE@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  // The first visit has just downloaded these: the server only confirms the browser's copies.
  const requests = FILES.map((f) => new Request(f, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(requests)).then(() => {
    // The first copy takes over at once; a newer build waits until no page runs the older
    // one, so that no page mixes the files of two builds.
    if (!self.registration.active) return self.skipWaiting();
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE && k.startsWith("oilpool-")).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((c) => c.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)));
});
