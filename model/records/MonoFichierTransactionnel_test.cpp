#include "model/records/MonoFichierTransactionnel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TStore = TMonoFichierTransactionnel;

class MonoFichier : public ::testing::Test {
protected:
  void SetUp() override {
    char LModele[] = "/tmp/qv_mft_XXXXXX";
    FDossier = mkdtemp(LModele);
    FNom = FDossier + "/donnees.mft";
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::unique_ptr<TStore> Ouvrir(TypeModeMft AMode = TypeModeMft::mftAutonome) {
    return std::make_unique<TStore>(AMode, "", FNom, 0);
  }
  // One transaction of the writer thread, bracketed as every user must.
  template <class F>
  static void Transaction(TStore& S, F AChangements) {
    ASSERT_TRUE(S.InterdireEcriture(true));
    AChangements();
    S.Commit();
    S.AutoriserEcriture();
  }
  // The python3 verdict on a file; the script prints "ok" or what is wrong.
  static std::string Python(const std::string& AScript, const std::string& AFichier) {
    return test::EnTexte(test::ExecuterOutil("python3 -c '" + AScript + "' '" + AFichier + "'"));
  }

  std::string FDossier;
  std::string FNom;
};

// Reads the main file with the standard library: signature, version, entries, fingerprints.
const char* const KVerifierPrincipal = R"PY(
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
assert len(d) % 4096 == 0
n = len(d) // 4096
assert d[:16] == bytes.fromhex("1726de622609 4e48875ee7891994a17d".replace(" ", ""))
v, nb = struct.unpack_from("<ii", d, 16)
assert v == 1 and nb == n, (v, nb, n)
h = (24 + 20 * n + 4095) // 4096
e = [struct.unpack_from("<iiiiI", d, 24 + 20 * p) for p in range(n)]
for p in range(n):
    b = bytearray(d[4096 * p: 4096 * (p + 1)])
    if p == 0: b[40:44] = bytes(4)
    assert zlib.crc32(bytes(b), 0xFFFFFFFF) == e[p][4], p
for p in range(h):
    assert e[p][0] == 0 and e[p][1] == (p + 1 if p + 1 < h else 0) and e[p][2] == (p - 1 if p else 0), p
print("ok", n, e[0][3], end="")
)PY";

TEST_F(MonoFichier, FichierNeufEtRelecture) {
  {
    auto S = Ouvrir();
    EXPECT_EQ(S->NbBlocs(), 1);
    ASSERT_TRUE(S->InterdireEcriture(true));
    EXPECT_TRUE(S->EstVide());
    EXPECT_EQ(S->NouvelIdent(0), 2);
    S->AutoriserEcriture();
  }
  EXPECT_EQ(fs::file_size(FNom), 4096u);
  EXPECT_EQ(Python(KVerifierPrincipal, FNom), "ok 1 0");
  {
    std::ofstream(FNom, std::ios::app) << 'x';  // 4,097 bytes
  }
  try {
    Ouvrir();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Le fichier est altéré.");
  }
}

// A 10-byte commit in an empty store: two blocks, the header group then the content group.
TEST_F(MonoFichier, CommitDeDixOctetsEtFichierDeRecuperation) {
  {
    auto S = Ouvrir(TypeModeMft::mftCommitsAPart);
    Transaction(*S, [&] { S->EcrireContenu(1, 0, TypeOctetsSfv(10, 0xAB)); });
    EXPECT_EQ(S->NbBlocs(), 2);
  }
  EXPECT_EQ(fs::file_size(FNom), 4096u);  // committed changes stay apart
  const char* LScript = R"PY(
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
assert d[:16] == bytes.fromhex("735df7365470f44f9bcb6508a214e961")
v, rev, nb = struct.unpack_from("<iii", d, 16)
assert (v, rev, nb) == (1, 1, 2), (v, rev, nb)
assert d[28] == 2
o = 29
res = []
for g in range(2):
    ident, r, genre, n = struct.unpack_from("<iiBi", d, o); o += 13
    blocs = [d[o + 4096 * i: o + 4096 * (i + 1)] for i in range(n)]; o += 4096 * n
    emp = struct.unpack_from("<%dI" % n, d, o); o += 4 * n
    pos = struct.unpack_from("<%di" % n, d, o); o += 4 * n
    for b, e, p in zip(blocs, emp, pos):
        b = bytearray(b)
        if p == 0: b[40:44] = bytes(4)
        assert zlib.crc32(bytes(b), 0xFFFFFFFF) == e
    res.append((ident, r, genre, n, pos))
    if genre == 0: assert blocs[0][:11] == bytes([10]) + bytes([0xAB]) * 10 and blocs[0][11:] == bytes(4085)
assert o == len(d)
assert res == [(0, 1, 1, 1, (0,)), (1, 1, 0, 1, (1,))], res
print("ok", end="")
)PY";
  EXPECT_EQ(Python(LScript, FNom + ".rec"), "ok");
  {
    auto S = Ouvrir();  // copies the images at once
    S->AttendreThreadPersistance();
    ASSERT_TRUE(S->InterdireEcriture(true));
    EXPECT_EQ(S->LireContenu(1, 1), TypeOctetsSfv(10, 0xAB));
    EXPECT_EQ(S->GetRevision(1, 1), 1);
    S->AutoriserEcriture();
  }
  EXPECT_EQ(Python(KVerifierPrincipal, FNom), "ok 2 1");
  EXPECT_FALSE(fs::exists(FNom + ".rec"));
  EXPECT_TRUE(fs::exists(FNom + ".rec_1"));
}

TEST_F(MonoFichier, ValeursDurablesAnnulationEtNiveaux) {
  {
    auto S = Ouvrir();
    Transaction(*S, [&] {
      S->SetValeur<std::string>("/Entete/@VersionConteneur", "3");
      S->SetValeur<int32_t>("/a/b/@n", 42, true);
    });
    ASSERT_TRUE(S->InterdireEcriture(true));
    S->SetValeur<int32_t>("/a/b/@n", 7, true);
    S->SetValeur<int32_t>("/c/@n", 1, true);
    EXPECT_EQ(S->GetValeur<int32_t>("/a/b/@n", true), 7);
    S->Rollback();
    EXPECT_EQ(S->GetValeur<int32_t>("/a/b/@n", true), 42);
    int32_t LValeur = 0;
    EXPECT_FALSE(S->TryGetValeur<int32_t>("/c/@n", LValeur));
    S->SetValeur<int32_t>("/d/@n", 5, true);  // reuses the dropped identifier
    S->Commit();
    S->AutoriserEcriture();
    S->AttendreThreadPersistance();
    // Another thread reads what is on disk (level 1) and may not write.
    std::string LLu;
    std::string LErreur;
    std::thread([&] {
      S->InterdireEcriture(true);
      LLu = S->GetValeur<std::string>("/Entete/@VersionConteneur") + std::to_string(S->GetValeur<int32_t>("/d/@n"));
      try {
        S->SetValeur<int32_t>("/e/@n", 1);
      } catch (const Exception& E) {
        LErreur = E.Message();
      }
      S->AutoriserEcriture();
    }).join();
    EXPECT_EQ(LLu, "35");
    EXPECT_EQ(LErreur, "Opération interdite depuis ce thread.");
  }
  auto S = Ouvrir();
  ASSERT_TRUE(S->InterdireEcriture(true));
  EXPECT_EQ(S->GetValeur<int32_t>("/a/b/@n"), 42);
  EXPECT_EQ(S->GetValeur<int32_t>("/d/@n"), 5);
  S->AutoriserEcriture();
  EXPECT_EQ(Python(KVerifierPrincipal, FNom).substr(0, 2), "ok");
}

// Growing the header past one block moves the chains in its way; deleting shrinks the file.
TEST_F(MonoFichier, EnteteQuiGranditPuisRetrecit) {
  auto S = Ouvrir();
  Transaction(*S, [&] { S->EcrireContenu(2, 0, TypeOctetsSfv(5000, 1)); });  // blocks 1-2
  S->AttendreThreadPersistance();
  Transaction(*S, [&] {
    for (int32_t I = 3; I < 260; ++I) S->EcrireContenu(I, 0, TypeOctetsSfv(1, static_cast<uint8_t>(I)));
  });
  S->AttendreThreadPersistance();
  EXPECT_EQ(S->NbBlocs(), 2 + 2 + 257);
  EXPECT_EQ(Python(KVerifierPrincipal, FNom), "ok 261 2");
  ASSERT_TRUE(S->InterdireEcriture(true));
  EXPECT_EQ(S->LireContenu(2, 1), TypeOctetsSfv(5000, 1));
  EXPECT_EQ(S->LireContenu(259, 1), TypeOctetsSfv(1, 3));
  S->AutoriserEcriture();
  Transaction(*S, [&] {
    for (int32_t I = 3; I < 260; ++I) S->EcrireContenu(I, 0, {});
  });
  S->AttendreThreadPersistance();
  EXPECT_EQ(Python(KVerifierPrincipal, FNom), "ok 3 3");
  Transaction(*S, [&] { S->EcrireContenu(2, 0, {}); });
  S->AttendreThreadPersistance();
  EXPECT_EQ(fs::file_size(FNom), 4096u);
  ASSERT_TRUE(S->InterdireEcriture(true));
  EXPECT_EQ(S->NouvelIdent(0), 2);
  S->AutoriserEcriture();
}

TEST_F(MonoFichier, DeuxCommitsAvantPersistance) {
  {
    auto S = Ouvrir(TypeModeMft::mftCommitsAPart);
    Transaction(*S, [&] { S->SetValeur<int32_t>("/a/@n", 1); });
    Transaction(*S, [&] { S->SetValeur<int32_t>("/b/@n", 2); });
    EXPECT_THROW(S->AttendreThreadPersistance(), Exception);
  }
  EXPECT_TRUE(fs::exists(FNom + ".rec_1.cnp"));
  {
    auto S = Ouvrir(TypeModeMft::mftCommitsAPart);  // the writer sees both commits
    ASSERT_TRUE(S->InterdireEcriture(true));
    EXPECT_EQ(S->GetValeur<int32_t>("/a/@n") + S->GetValeur<int32_t>("/b/@n"), 3);
    S->AutoriserEcriture();
  }
  auto S = Ouvrir();
  S->AttendreThreadPersistance();
  std::thread([&] {
    S->InterdireEcriture(true);
    EXPECT_EQ(S->GetValeur<int32_t>("/a/@n") + S->GetValeur<int32_t>("/b/@n"), 3);
    S->AutoriserEcriture();
  }).join();
}

TEST_F(MonoFichier, FichiersAlteres) {
  {
    auto S = Ouvrir(TypeModeMft::mftCommitsAPart);
    Transaction(*S, [&] { S->SetValeur<int32_t>("/a/@n", 1); });
  }
  const std::string LRecup = test::LireFichier(FNom + ".rec");
  struct Cas {
    std::string Fichier;
    size_t Position;
    std::string Message;
  };
  const Cas LCas[] = {{FNom + ".rec", 0, "Signature incorrecte."},
                      {FNom + ".rec", 16, "Version non gérée."},
                      {FNom + ".rec", 29 + 13 + 100, "Le fichier de récupération est altéré."},
                      {FNom + ".rec", std::string::npos, "Erreur d'encodage."}};
  for (const auto& C : LCas) {
    const std::string LOrigine = test::LireFichier(C.Fichier);
    std::string LAltere = LOrigine;
    if (C.Position == std::string::npos)
      LAltere.resize(LAltere.size() - 3);
    else
      LAltere[C.Position] ^= 0x55;
    std::ofstream(C.Fichier, std::ios::binary | std::ios::trunc) << LAltere;
    try {
      Ouvrir();
      ADD_FAILURE() << C.Message;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
    std::ofstream(C.Fichier, std::ios::binary | std::ios::trunc) << LOrigine;
  }
  // A damaged main header is rebuilt from a sound recovery file that holds its blocks…
  const std::string LPrincipal = test::LireFichier(FNom);
  std::string LAltere = LPrincipal;
  LAltere[3] ^= 0x55;
  std::ofstream(FNom, std::ios::binary | std::ios::trunc) << LAltere;
  EXPECT_NO_THROW(Ouvrir());
  // …and refused without one.
  fs::remove(FNom + ".rec");
  std::ofstream(FNom, std::ios::binary | std::ios::trunc) << LAltere;
  try {
    Ouvrir();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Signature incorrecte.");
  }
}

TEST_F(MonoFichier, PurgeDesArchives) {
  const auto LMaintenant = fs::file_time_type::clock::now();
  for (const char* N : {".rec", ".rec_4.cnp", ".rec_5", "x.rec_1"}) std::ofstream(FNom + N) << "x";
  fs::last_write_time(FNom + ".rec", LMaintenant - std::chrono::hours(100));
  fs::last_write_time(FNom + ".rec_4.cnp", LMaintenant - std::chrono::hours(37));
  fs::remove(FNom + ".rec");
  auto S = Ouvrir();
  std::ofstream(FNom + ".rec") << "x";
  fs::last_write_time(FNom + ".rec", LMaintenant - std::chrono::hours(100));
  S->PurgerFichiersRecup(2160);
  EXPECT_TRUE(fs::exists(FNom + ".rec"));
  EXPECT_FALSE(fs::exists(FNom + ".rec_4.cnp"));
  EXPECT_TRUE(fs::exists(FNom + ".rec_5"));
  fs::remove(FNom + ".rec");
}

TEST_F(MonoFichier, UnSeulProprietaireDuFichier) {
  auto S = Ouvrir();
  EXPECT_THROW(Ouvrir(), Exception);
  EXPECT_THROW(std::make_unique<TStore>(TypeModeMft::mftServeur, "p", FNom, 0), EArgumentInvalide);
}

TEST_F(MonoFichier, AuPlus128ThreadsAvecInterdictions) {
  auto S = Ouvrir();
  std::mutex LVerrou;
  std::condition_variable LFin;
  int LNbTenues = 0;
  bool LLiberer = false;
  std::vector<std::thread> LThreads;
  for (int I = 0; I < 128; ++I)
    LThreads.emplace_back([&] {
      S->InterdireEcriture(true);
      std::unique_lock L(LVerrou);
      ++LNbTenues;
      LFin.notify_all();
      LFin.wait(L, [&] { return LLiberer; });
      L.unlock();
      S->AutoriserEcriture();
    });
  {
    std::unique_lock L(LVerrou);
    LFin.wait(L, [&] { return LNbTenues == 128; });
  }
  EXPECT_TRUE(S->EcritureInterdite());
  try {
    S->InterdireEcriture(true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "La mémoire allouée pour les informations de partage de fichier est insuffisante.");
  }
  {
    std::lock_guard L(LVerrou);
    LLiberer = true;
  }
  LFin.notify_all();
  for (auto& T : LThreads) T.join();
  EXPECT_FALSE(S->EcritureInterdite());
}

// A child commits in a loop and reports each commit once Commit returned; it is killed at a
// random moment, often while the persistence thread copies. The reopened store shows at
// least the last reported commit, and every commit whole.
TEST_F(MonoFichier, ArretBrutalPendantLesCommitsEtLaPersistance) {
  std::mt19937 LAleatoire(12345);
  int32_t LDernier = 0;
  for (int LEssai = 0; LEssai < 25; ++LEssai) {
    int LTube[2];
    ASSERT_EQ(pipe(LTube), 0);
    const pid_t LEnfant = fork();
    ASSERT_GE(LEnfant, 0);
    if (LEnfant == 0) {
      close(LTube[0]);
      try {
        TStore S(TypeModeMft::mftAutonome, "", FNom, 0);
        for (int32_t I = LDernier + 1;; ++I) {
          S.InterdireEcriture(true);
          S.SetValeur<int32_t>("/compteur/@n", I);
          S.SetValeur<TypeOctetsSfv>("/donnees/" + std::to_string(I % 7), TypeOctetsSfv(static_cast<size_t>(I % 5) * 3000 + 1, static_cast<uint8_t>(I)));
          S.SetValeur<int32_t>("/copie/@n", I);
          S.Commit();
          S.AutoriserEcriture();
          if (write(LTube[1], &I, sizeof(I)) != sizeof(I)) _exit(3);
        }
      } catch (...) {
        _exit(2);
      }
    }
    close(LTube[1]);
    // The random delay runs from the child's first commit, not from its start: opening the
    // store may take longer than the whole delay on a loaded machine.
    int32_t LValeur = 0;
    if (read(LTube[0], &LValeur, sizeof(LValeur)) == sizeof(LValeur)) LDernier = LValeur;
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + LAleatoire() % 300));
    kill(LEnfant, SIGKILL);
    while (read(LTube[0], &LValeur, sizeof(LValeur)) == sizeof(LValeur)) LDernier = LValeur;
    close(LTube[0]);
    int LStatut = 0;
    waitpid(LEnfant, &LStatut, 0);
    ASSERT_TRUE(WIFSIGNALED(LStatut)) << "child ended with " << WEXITSTATUS(LStatut);
    auto S = Ouvrir();
    S->AttendreThreadPersistance();
    ASSERT_TRUE(S->InterdireEcriture(true));
    int32_t LLu = 0;
    if (LDernier > 0) {
      LLu = S->GetValeur<int32_t>("/compteur/@n");
      EXPECT_TRUE(LLu == LDernier || LLu == LDernier + 1) << LLu << " after " << LDernier;
      EXPECT_EQ(S->GetValeur<int32_t>("/copie/@n"), LLu);
      const auto LDonnees = S->GetValeur<TypeOctetsSfv>("/donnees/" + std::to_string(LLu % 7));
      EXPECT_EQ(LDonnees, TypeOctetsSfv(static_cast<size_t>(LLu % 5) * 3000 + 1, static_cast<uint8_t>(LLu)));
    }
    S->AutoriserEcriture();
    LDernier = std::max(LDernier, LLu);
  }
  EXPECT_GT(LDernier, 10);
  EXPECT_EQ(Python(KVerifierPrincipal, FNom).substr(0, 2), "ok");
}

}  // namespace
}  // namespace qv
