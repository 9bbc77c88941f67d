document.documentElement.dataset.fixture = "ready";
